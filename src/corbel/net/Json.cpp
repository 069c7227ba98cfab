/*
 * Turns Qt's JSON values into a tree of constant nodes that copies share, and reads them
 * leniently. A value points to a Node, or to nothing for a JSON null. The constructor builds the
 * tree from the leaves up and sums the length of its texts as weight, by which made() decides how
 * a node is freed. Failed lookups give a shared missing value, so they can be chained, and the
 * readers answer a wrong type with an empty, zero or NaN result. with() makes a changed copy, and
 * value() leads back to Qt's form.
 */
#include "corbel/net/Json.h"

#include "platform/Background.h"

#include <QJsonDocument>
#include <QLocale>

#include <cmath>
#include <limits>
#include <numeric>
#include <variant>

/// A null, a boolean, a number or missing as Qt holds them; a text, a list or a record as ours.
struct Json::Node
{
    std::variant<QJsonValue, QString, List, Record> value;
    /// The characters of all its texts.
    qsizetype weight = 0;
};

namespace {

/// From here on a value is freed on the pool when it is dropped on the UI thread: a record that holds a few
/// huge texts, each in a block of its own, takes milliseconds to free.
constexpr qsizetype HEAVY_WEIGHT = 64 * 1024;

/// The one member that every record and list lacks.
const Json& missing()
{
    // Undefined, unlike null, gets a node of its own, which is how isMissing() tells the two
    // apart.
    static const Json result(QJsonValue(QJsonValue::Undefined));
    return result;
}

} // namespace

std::shared_ptr<const Json::Node> Json::made(Node node)
{
    if (node.weight < HEAVY_WEIGHT)
        return std::make_shared<const Node>(std::move(node));
    // The deleter passes the node on to Background instead of freeing it where the last reference
    // is dropped. Two texts of 40,000 characters are light by themselves, but the record that
    // holds them weighs 80,000 and takes this path.
    return {new Node(std::move(node)),
            [](const Node* heavy) { Background::release(std::shared_ptr<const Node>(heavy)); }};
}

template <typename Members>
std::shared_ptr<const Json::Node> Json::madeOf(Members members)
{
    // Members carry their own totals, so one level is enough. The keys are not counted.
    const qsizetype weight =
        std::accumulate(members.cbegin(), members.cend(), qsizetype(0),
                        [](qsizetype sum, const Json& member) { return sum + member.weight(); });
    return made({std::move(members), weight});
}

qsizetype Json::weight() const
{
    return _node ? _node->weight : 0;
}

Json::Json(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Null:
        // Leaves _node empty, so a JSON null equals a default Json.
        return;
    case QJsonValue::String: {
        QString text = value.toString();
        // Read before the move, which may leave the text empty.
        const qsizetype length = text.size();
        _node = made({std::move(text), length});
        return;
    }
    case QJsonValue::Array: {
        const QJsonArray array = value.toArray();
        List items;
        items.reserve(array.size());
        for (const QJsonValue& item : array)
            items.emplace_back(item);
        _node = madeOf(std::move(items));
        return;
    }
    case QJsonValue::Object: {
        const QJsonObject object = value.toObject();
        Record members;
        members.reserve(object.size());
        for (auto member = object.constBegin(); member != object.constEnd(); ++member)
            members.insert(member.key(), Json(member.value()));
        _node = madeOf(std::move(members));
        return;
    }
    // Booleans, numbers and undefined stay as Qt holds them, with no weight.
    default:
        _node = made({value});
    }
}

std::optional<Json> Json::parse(const QByteArray& text)
{
    // QJsonDocument reads only records and lists.
    const QJsonArray wrapped = QJsonDocument::fromJson('[' + text + ']').array();
    // The text `5` is read as `[5]` and gives 5. Broken or empty text leaves no item and `1,2`
    // leaves two, so neither gives a value.
    if (wrapped.size() != 1)
        return std::nullopt;
    return Json(wrapped.first());
}

// Null for any other type. The pointer lives only as long as the node, so don't keep it beyond
// this value.
const QString* Json::textValue() const
{
    return _node ? std::get_if<QString>(&_node->value) : nullptr;
}

const Json::List* Json::listValue() const
{
    return _node ? std::get_if<List>(&_node->value) : nullptr;
}

const Json::Record* Json::recordValue() const
{
    return _node ? std::get_if<Record>(&_node->value) : nullptr;
}

QJsonValue Json::scalar() const
{
    if (!_node)
        return {};
    const auto* value = std::get_if<QJsonValue>(&_node->value);
    // Undefined here means a text, a list or a record as well as a missing value; a JSON null
    // gives Qt's null.
    return value ? *value : QJsonValue(QJsonValue::Undefined);
}

bool Json::isMissing() const
{
    const auto* value = _node ? std::get_if<QJsonValue>(&_node->value) : nullptr;
    return value && value->isUndefined();
}

Json Json::operator[](const QString& key) const
{
    const Record* record = recordValue();
    // Anything but a record answers as if the key were absent, so json["a"]["b"] works without
    // checks in between.
    if (!record)
        return missing();
    const auto member = record->constFind(key);
    return member == record->constEnd() ? missing() : *member;
}

Json Json::at(qsizetype index) const
{
    const List* items = listValue();
    return items && index >= 0 && index < items->size() ? items->at(index) : missing();
}

// True for a missing value too; isMissing() alone tells it from a JSON null.
bool Json::isNull() const
{
    return !_node || isMissing();
}

bool Json::isRecord() const
{
    return recordValue() != nullptr;
}

bool Json::isList() const
{
    return listValue() != nullptr;
}

bool Json::isTrue() const
{
    const QJsonValue value = scalar();
    if (value.isBool())
        return value.toBool();
    if (value.isDouble())
        return value.toDouble() != 0;
    // Only the empty text is false: "0" and "false" count as true.
    if (const QString* text = textValue())
        return !text->isEmpty();
    // Lists and records are true even when empty; null and missing are false.
    return !isNull();
}

QString Json::text() const
{
    if (const QJsonValue value = scalar(); value.isDouble())
        return decimalText(value.toDouble());
    const QString* text = textValue();
    if (!text)
        return {};
    // A null QString is kept to mean "neither text nor number", so an empty text must come back as
    // a non-null one.
    return text->isNull() ? "" : *text;
}

QString Json::textOrEmpty() const
{
    const QString result = text();
    return result.isNull() ? "" : result;
}

double Json::number() const
{
    const QJsonValue value = scalar();
    const QString* text = textValue();
    bool isNumber = value.isDouble();
    // A text counts when the whole of it reads as a number: "12.5" gives 12.5, "12 km" gives NaN.
    const double number = isNumber ? value.toDouble() : text ? text->toDouble(&isNumber) : 0;
    return isNumber && std::isfinite(number) ? number : std::numeric_limits<double>::quiet_NaN();
}

int Json::integer() const
{
    using Limits = std::numeric_limits<int>;
    const double value = number();
    // Clamped before the cast, which is undefined for a double outside int's range. 2.9 gives 2,
    // and 3000000000 gives 2147483646; the outermost int at each end is never returned.
    return std::isnan(value) ? 0 : int(std::clamp<double>(value, Limits::min() + 1, Limits::max() - 1));
}

QList<Json> Json::list() const
{
    const List* items = listValue();
    return items ? *items : List();
}

QList<Json> Json::records() const
{
    QList<Json> items = list();
    items.removeIf([](const Json& item) { return !item.isRecord(); });
    return items;
}

QString Json::picture(const QString& form) const
{
    const auto textOf = [](const Json& value) {
        const QString* text = value.textValue();
        return text ? *text : QString();
    };
    // A picture may be a bare address, whatever the form, or a record with one address per form
    // and "url" as the fallback.
    if (!isRecord())
        return textOf(*this);
    const QString address = textOf((*this)[form]);
    return address.isEmpty() ? textOf((*this)["url"]) : address;
}

Json Json::with(const QString& key, const Json& member) const
{
    const Record* record = recordValue();
    // A value that is not a record starts from an empty one. This value itself stays unchanged.
    Record members = record ? *record : Record();
    // As in Qt's records, a missing member is no member.
    if (member.isMissing())
        members.remove(key);
    else
        members.insert(key, member);
    const qsizetype weight =
        std::accumulate(members.cbegin(), members.cend(), qsizetype(0),
                        [](qsizetype sum, const Json& value) { return sum + value.weight(); });
    return Json(made({std::move(members), weight}));
}

// Rebuilds the whole tree in Qt's types, so the cost grows with its size.
QJsonValue Json::value() const
{
    if (const QString* text = textValue())
        return *text;
    if (const List* items = listValue()) {
        QJsonArray array;
        for (const Json& item : *items)
            array.append(item.value());
        return array;
    }
    if (const Record* record = recordValue()) {
        QJsonObject object;
        for (const auto& [key, member] : record->asKeyValueRange())
            object.insert(key, member.value());
        return object;
    }
    return scalar();
}

bool Json::operator==(const Json& other) const
{
    // Copies share their node, and two nulls share the empty pointer, so neither needs a deep
    // comparison.
    if (_node == other._node)
        return true;
    if (const QString* text = textValue())
        return other.textValue() && *text == *other.textValue();
    if (const List* items = listValue())
        return other.listValue() && *items == *other.listValue();
    if (const Record* record = recordValue())
        return other.recordValue() && *record == *other.recordValue();
    // scalar() is undefined for texts, lists and records, so without these checks a missing value
    // would equal any of them. Null and missing stay unequal.
    return !other.textValue() && !other.listValue() && !other.recordValue() && scalar() == other.scalar();
}

QString decimalText(double number)
{
    // Uses as few decimals as identify the number and no exponent: 5 gives "5", 0.1 gives "0.1".
    // Infinity and NaN give an empty text.
    return std::isfinite(number) ? QString::number(number, 'f', QLocale::FloatingPointShortest) : "";
}
