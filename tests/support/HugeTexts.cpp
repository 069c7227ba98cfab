/*
 * Stretches the texts in a JSON value to a fixed length, to try layouts with very long content. It
 * descends through arrays and objects and leaves alone the strings that the app may have to
 * interpret, such as ids, numbers, addresses and dates. A rewrite rule on the sandbox applies this
 * to the responses that match.
 */
#include "support/HugeTexts.h"

#include "sandbox/Http.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>

namespace {

const QStringList KEPT_KEYS = {"email", "authentication_token", "state", "slug", "type", "category"};

bool keeps(const QString& key, const QString& text)
{
    bool isNumber = false;
    text.toDouble(&isNumber);
    return KEPT_KEYS.contains(key) || key == u"id" || key.endsWith("_id") || isNumber ||
           text.contains("://") || text.startsWith('/') || text.contains('@') ||
           QDateTime::fromString(text, Qt::ISODate).isValid() ||
           QDate::fromString(text, Qt::ISODate).isValid();
}

QJsonValue inflatedMember(const QString& key, const QJsonValue& value)
{
    if (value.isString())
        return keeps(key, value.toString()) ? value : huge::text(value.toString());
    if (value.isArray()) {
        QJsonArray items;
        // Items are judged by the key of their array, so strings listed under "category" stay as
        // they are.
        for (const QJsonValue& item : value.toArray())
            items.append(inflatedMember(key, item));
        return items;
    }
    if (value.isObject()) {
        QJsonObject record = value.toObject();
        for (auto member = record.begin(); member != record.end(); ++member)
            member.value() = inflatedMember(member.key(), member.value());
        return record;
    }
    return value;
}

} // namespace

QString huge::text(const QString& start)
{
    // An empty start becomes nothing but "w", and a start that already has the full length or more
    // comes back unchanged.
    return start + QString(LENGTH - start.size(), u'w');
}

QJsonValue huge::inflated(const QJsonValue& value)
{
    return inflatedMember({}, value);
}

void huge::serve(sandbox::Sandbox& backend, const sandbox::Match& match)
{
    backend.rewrite(match, [](sandbox::Response& response) {
        // A response whose JSON is null passes through untouched; a rebuilt one keeps its status.
        if (const QJsonValue json = response.json(); !json.isNull())
            response = sandbox::jsonResponse(inflated(json), response.status);
    });
}
