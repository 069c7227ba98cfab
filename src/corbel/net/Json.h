// Reads server JSON without trusting its shape: a missing member, a null or a value of another type gives an
// empty result and never an error.
//
// A value is read once into a tree of its own, which holds each text as a QString. Copies of a value, of a
// member and of a text are shared, not copied, so records that take the texts of a reply of megabytes cost
// the UI thread next to nothing; a tree made on another thread may be read and dropped on any.
#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

#include <memory>
#include <optional>

class Json
{
public:
    /// Null.
    Json() = default;
    Json(const QJsonValue& value);
    Json(const QJsonObject& record) : Json(QJsonValue(record)) {}
    Json(const QJsonArray& list) : Json(QJsonValue(list)) {}

    /// Any JSON value, a bare null, number or text included; nothing when `text` is not JSON.
    [[nodiscard]] static std::optional<Json> parse(const QByteArray& text);

    /// Missing when this is no record or has no such member.
    [[nodiscard]] Json operator[](const QString& key) const;
    /// Missing when this is no list or too short.
    [[nodiscard]] Json at(qsizetype index) const;

    /// Missing or null.
    [[nodiscard]] bool isNull() const;
    [[nodiscard]] bool isRecord() const;
    [[nodiscard]] bool isList() const;
    /// Present and neither false, 0 nor the empty text.
    [[nodiscard]] bool isTrue() const;

    /// A text as it is and a number in its shortest decimal form, so ids compare equal however they were
    /// sent. Anything else is the null string, which is also empty.
    [[nodiscard]] QString text() const;
    /// Like `text`, but never the null string.
    [[nodiscard]] QString textOrEmpty() const;
    /// A number, or a text that holds one; NaN otherwise.
    [[nodiscard]] double number() const;
    /// `number` cut toward zero; 0 for NaN.
    [[nodiscard]] int integer() const;
    /// The items of a list; none for anything else.
    [[nodiscard]] QList<Json> list() const;
    /// The items of a list that are records.
    [[nodiscard]] QList<Json> records() const;
    /// The address of a picture that comes as a text, or as a record of addresses by `form` ("url",
    /// "small_url", "thumb_url"). Empty without a picture.
    [[nodiscard]] QString picture(const QString& form = "url") const;

    /// A copy of this record with one member set.
    [[nodiscard]] Json with(const QString& key, const Json& member) const;
    /// As Qt's JSON, made afresh: it copies every text.
    [[nodiscard]] QJsonValue value() const;

    bool operator==(const Json& other) const;

private:
    struct Node;
    using List = QList<Json>;
    using Record = QHash<QString, Json>;

    explicit Json(std::shared_ptr<const Node> node) : _node(std::move(node)) {}
    /// A node that is freed off the UI thread when it holds much text.
    [[nodiscard]] static std::shared_ptr<const Node> made(Node node);
    /// A list or a record, weighed by the texts of its members.
    template <typename Members>
    [[nodiscard]] static std::shared_ptr<const Node> madeOf(Members members);
    [[nodiscard]] qsizetype weight() const;
    [[nodiscard]] const QString* textValue() const;
    [[nodiscard]] const List* listValue() const;
    [[nodiscard]] const Record* recordValue() const;
    /// Null, false, true, a number or missing, or undefined when this holds none of them.
    [[nodiscard]] QJsonValue scalar() const;
    /// A member that a record or list lacks, as against a null.
    [[nodiscard]] bool isMissing() const;

    /// None for null.
    std::shared_ptr<const Node> _node;
};

/// The shortest decimal text that reads back as `number`, without an exponent; empty for NaN and infinity.
[[nodiscard]] QString decimalText(double number);
