// One request on its way through a route, and the checks that routes share. A failed check throws a
// `Refusal`.
#pragma once

#include "sandbox/Http.h"
#include "sandbox/store/Backend.h"

#include <QJsonArray>

namespace sandbox {

struct Call
{
    Backend& backend;
    Database& db;
    const Request& request;
    const QJsonValue body;
    /// What stands in the path for the route's placeholders.
    const QStringList arguments;
    /// Nobody for a visitor.
    const Row user;

    [[nodiscard]] int id(int argument = 0) const { return arguments[argument].toInt(); }

    /// The row of that id in one of our tables.
    [[nodiscard]] Row find(const char* table, int id) const;
    /// The Local Friend of that id, who must be the signed-in user.
    Row requireOwnFriend(int id) const;
    /// Stores a value that the request has sent; one that it left out stays as it is.
    void update(const char* table, int id, const char* column, const QJsonValue& value) const;
};

void require(bool holds, const QString& message, int status = status::UNPROCESSABLE);
void requireAllowed(bool isAllowed);

// The app sends ids and amounts now as numbers, now as texts.

/// Empty, and never null, for what is neither.
[[nodiscard]] QString asText(const QJsonValue& value);
/// Not a number for what is neither.
[[nodiscard]] double asNumber(const QJsonValue& value);
/// 0 for what is no whole number.
[[nodiscard]] int asInteger(const QJsonValue& value);

[[nodiscard]] const City& requireCity(const QJsonValue& id);
[[nodiscard]] bool isPosition(double latitude, double longitude);

template <typename ToRecord>
[[nodiscard]] QJsonArray records(const QList<Row>& rows, ToRecord toRecord)
{
    QJsonArray list;
    for (const Row& row : rows)
        list << toRecord(row);
    return list;
}

/// `{name: value}`
[[nodiscard]] Response wrapped(const QString& name, const QJsonValue& value, int status = status::OK);

} // namespace sandbox
