#include "corbel/net/Json.h"

#include <QJsonDocument>
#include <QLocale>

#include <cmath>
#include <limits>

std::optional<Json> Json::parse(const QByteArray& text)
{
    // QJsonDocument reads only records and lists.
    const QJsonArray wrapped = QJsonDocument::fromJson('[' + text + ']').array();
    if (wrapped.size() != 1)
        return std::nullopt;
    return Json(wrapped.first());
}

bool Json::isTrue() const
{
    if (_value.isBool())
        return _value.toBool();
    if (_value.isDouble())
        return _value.toDouble() != 0;
    if (_value.isString())
        return !_value.toString().isEmpty();
    return !isNull();
}

QString Json::text() const
{
    if (_value.isDouble())
        return decimalText(_value.toDouble());
    if (!_value.isString())
        return {};
    const QString text = _value.toString();
    return text.isNull() ? "" : text;
}

QString Json::textOrEmpty() const
{
    const QString result = text();
    return result.isNull() ? "" : result;
}

double Json::number() const
{
    bool isNumber = _value.isDouble();
    const double number = isNumber ? _value.toDouble() : _value.toString().toDouble(&isNumber);
    return isNumber && std::isfinite(number) ? number : std::numeric_limits<double>::quiet_NaN();
}

int Json::integer() const
{
    using Limits = std::numeric_limits<int>;
    const double value = number();
    return std::isnan(value) ? 0 : int(std::clamp<double>(value, Limits::min() + 1, Limits::max() - 1));
}

QList<Json> Json::list() const
{
    QList<Json> items;
    const QJsonArray array = _value.toArray();
    items.reserve(array.size());
    for (const auto& item : array)
        items.append(Json(QJsonValue(item)));
    return items;
}

QList<Json> Json::records() const
{
    QList<Json> items = list();
    items.removeIf([](const Json& item) { return !item.isRecord(); });
    return items;
}

QString Json::picture(const QString& form) const
{
    if (!isRecord())
        return _value.toString();
    const QString address = _value[form].toString();
    return address.isEmpty() ? _value["url"].toString() : address;
}

Json Json::with(const QString& key, const Json& member) const
{
    QJsonObject record = _value.toObject();
    record.insert(key, member._value);
    return record;
}

QString decimalText(double number)
{
    return std::isfinite(number) ? QString::number(number, 'f', QLocale::FloatingPointShortest) : "";
}
