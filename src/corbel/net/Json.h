// Reads server JSON without trusting its shape: a missing member, a null or a value of another type gives an
// empty result and never an error.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

#include <optional>

class Json
{
public:
    Json() = default;
    Json(QJsonValue value) : _value(std::move(value)) {}
    Json(const QJsonObject& record) : _value(record) {}
    Json(const QJsonArray& list) : _value(list) {}

    /// Any JSON value, a bare null, number or text included; nothing when `text` is not JSON.
    [[nodiscard]] static std::optional<Json> parse(const QByteArray& text);

    [[nodiscard]] Json operator[](const QString& key) const { return _value[key]; }
    [[nodiscard]] Json at(qsizetype index) const { return _value[index]; }

    /// Missing or null.
    [[nodiscard]] bool isNull() const { return _value.isNull() || _value.isUndefined(); }
    [[nodiscard]] bool isRecord() const { return _value.isObject(); }
    [[nodiscard]] bool isList() const { return _value.isArray(); }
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
    [[nodiscard]] const QJsonValue& value() const { return _value; }

    bool operator==(const Json& other) const { return _value == other._value; }

private:
    QJsonValue _value;
};

/// The shortest decimal text that reads back as `number`, without an exponent; empty for NaN and infinity.
[[nodiscard]] QString decimalText(double number);
