/*
 * Gives the route handlers their table rows, their checks and their conversions of JSON values.
 * Lookups and permission checks all end in `require`, whose exception leaves the handler at once,
 * so callers use the results without testing them.
 */
#include "sandbox/routes/Call.h"

namespace sandbox {

Row Call::find(const char* table, int id) const
{
    // The table name becomes part of the SQL text and must be a fixed one; only the id is bound.
    Row row = db.row(QString("SELECT * FROM %1 WHERE id = ?").arg(table), {id});
    require(bool(row), "Not found.", status::NOT_FOUND);
    return row;
}

Row Call::requireOwnFriend(int id) const
{
    // An unknown id is answered with "Not found" before ownership is looked at.
    Row host = find("friends", id);
    requireAllowed(host.integer("user_id") == user.id());
    return host;
}

void Call::update(const char* table, int id, const char* column, const QJsonValue& value) const
{
    // Null, booleans, arrays and objects are skipped like a missing value, but an empty text is
    // stored and so clears the column.
    if (value.isString() || value.isDouble())
        db.run(QString("UPDATE %1 SET %2 = ? WHERE id = ?").arg(table, column),
               {value.isString() ? QVariant(asText(value)) : value.toVariant(), id});
}

void require(bool holds, const QString& message, int status)
{
    if (!holds)
        throw Refusal{status, message};
}

void requireAllowed(bool isAllowed)
{
    require(isAllowed, "You are not allowed to do that.", status::FORBIDDEN);
}

QString asText(const QJsonValue& value)
{
    const QString text = value.isDouble() ? value.toVariant().toString() : value.toString();
    // Qt binds a null string as SQL NULL, so it is replaced by an empty one.
    return text.isNull() ? "" : text;
}

double asNumber(const QJsonValue& value)
{
    bool isNumber = false;
    const double number = asText(value).toDouble(&isNumber);
    // Comparisons with NaN are false, so a range check written as `x >= low && x <= high` refuses
    // it.
    return isNumber ? number : qQNaN();
}

int asInteger(const QJsonValue& value)
{
    // A fraction such as 2.5 becomes "2.5", which `toInt` rejects, giving 0.
    return asText(value).toInt();
}

const City& requireCity(const QJsonValue& id)
{
    const City* city = findCity(&City::id, asInteger(id));
    require(city != nullptr, "There is no such city.");
    return *city;
}

bool isPosition(double latitude, double longitude)
{
    constexpr double MAX_LATITUDE = 90;
    constexpr double MAX_LONGITUDE = 180;
    // NaN fails both comparisons and is no position.
    return std::abs(latitude) <= MAX_LATITUDE && std::abs(longitude) <= MAX_LONGITUDE;
}

Response wrapped(const QString& name, const QJsonValue& value, int status)
{
    return jsonResponse(QJsonObject{{name, value}}, status);
}

} // namespace sandbox
