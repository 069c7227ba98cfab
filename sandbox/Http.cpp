/*
 * Reads headers, query values, form fields and JSON out of raw requests, and builds JSON
 * responses. Each lookup scans the stored text anew and returns the first match, so the accessors
 * need no order of calls.
 */
#include "sandbox/Http.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

namespace sandbox {

namespace {

QJsonValue parse(const QByteArray& text)
{
    const auto document = QJsonDocument::fromJson(text);
    if (document.isArray())
        return document.array();
    return document.isObject() ? document.object() : QJsonValue();
}

QString decode(QString text)
{
    // Pluses turn into spaces before the percent-decoding, so that an encoded plus survives:
    // "a+b%2Bc" gives "a b+c".
    return text.isEmpty() ? "" : QUrl::fromPercentEncoding(text.replace('+', ' ').toUtf8());
}

} // namespace

QByteArray Request::header(const QByteArray& name) const
{
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

QString Request::parameter(const QString& name) const
{
    for (const QString& pair : query.split('&')) {
        if (decode(pair.section('=', 0, 0)) == name)
            return decode(pair.section('=', 1));
    }
    return {};
}

QString Request::field(const QByteArray& name) const
{
    const QString boundary = QString(header("Content-Type")).section("boundary=", 1).remove('"');
    if (boundary.isEmpty())
        return {};
    const QString blankLine = "\r\n\r\n";
    // The first boundary has no line break before it, so one is put in front to make it split like
    // the others. The break before a boundary is thereby cut off the value.
    for (const QString& part : ("\r\n" + QString::fromUtf8(body)).split("\r\n--" + boundary)) {
        const qsizetype headEnd = part.indexOf(blankLine);
        if (headEnd >= 0 && part.first(headEnd).contains("; name=\"" + name + '"'))
            return part.sliced(headEnd + blankLine.size());
    }
    return {};
}

QJsonValue Request::json() const
{
    return parse(body);
}

QJsonValue Response::json() const
{
    return parse(body);
}

Response jsonResponse(const QJsonValue& value, int status)
{
    // Anything but an array goes through toObject, so a null value is sent as {}.
    const auto document = value.isArray() ? QJsonDocument(value.toArray()) : QJsonDocument(value.toObject());
    return {status,
            document.toJson(QJsonDocument::Compact),
            {{"Content-Type", "application/json; charset=utf-8"}}};
}

} // namespace sandbox
