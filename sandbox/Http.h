// Requests and responses as plain values, the same on the wire, in the routes and in tests.
#pragma once

#include <QJsonValue>
#include <QList>
#include <QString>

namespace sandbox {

using Headers = QList<std::pair<QByteArray, QByteArray>>;

namespace status {
constexpr int OK = 200;
constexpr int CREATED = 201;
constexpr int SEE_OTHER = 303;
constexpr int UNAUTHORIZED = 401;
constexpr int PAYMENT_REQUIRED = 402;
constexpr int FORBIDDEN = 403;
constexpr int NOT_FOUND = 404;
constexpr int UNPROCESSABLE = 422;
constexpr int SERVER_ERROR = 500;
} // namespace status

struct Request
{
    QByteArray method;
    /// Still percent-encoded.
    QString path;
    /// Still percent-encoded, without the "?".
    QString query;
    Headers headers;
    QByteArray body;

    /// The header of that name, in any case; null when it wasn't sent.
    [[nodiscard]] QByteArray header(const QByteArray& name) const;
    /// A decoded value of the query; null when it wasn't sent.
    [[nodiscard]] QString parameter(const QString& name) const;
    /// A field of a multipart form body; null when it wasn't sent.
    [[nodiscard]] QString field(const QByteArray& name) const;
    /// The body as a JSON object or array; null when it is neither.
    [[nodiscard]] QJsonValue json() const;
};

struct Response
{
    int status = status::OK;
    QByteArray body;
    Headers headers;

    /// The body as a JSON object or array; null when it is neither.
    [[nodiscard]] QJsonValue json() const;
};

/// `value` is an object or an array.
[[nodiscard]] Response jsonResponse(const QJsonValue& value, int status = status::OK);

/// Ends the request under way with `{"error": message}`, and undoes what it has changed.
struct Refusal
{
    int status;
    QString message;
};

} // namespace sandbox
