/*
 * Wraps each request in a signed envelope and posts it to the address built by `initialize`, which
 * has to run before the first request. The JSON is signed in a background task, and its result
 * goes to a second function that issues the command and attaches the callbacks.
 */
#include "kilnpath/Kilnpath.h"

#include "platform/Network.h"
#include "platform/Platform.h"

#include <QCryptographicHash>
#include <QJsonDocument>

namespace {

/// The hash covers exactly the text that `data` carries. MD5 is what the service checks.
QJsonObject signedBody(const QJsonObject& payload, const QString& privateKey)
{
    // Serialised once, so that the hash and `data` are made from the same bytes.
    const QByteArray json = QJsonDocument(payload).toJson(QJsonDocument::Compact);
    const QByteArray hash = QCryptographicHash::hash(json + privateKey.toUtf8(), QCryptographicHash::Md5);
    return {{"data", QString::fromLatin1(json.toBase64())}, {"hash", QString::fromLatin1(hash.toHex())}};
}

} // namespace

void Kilnpath::initialize(const QString& publickey, const QString& privatekey, const QString& apiurl)
{
    Kilnpath& client = current();
    client.APIURL = apiurl + "api?publickey=" + urlEncoded(publickey);
    client.PUBLICKEY = publickey;
    client.PRIVATEKEY = privatekey;
}

void Kilnpath::sendAPIRequest(const QString& section, const QString& action, QJsonObject postdata,
                              QObject* owner, std::function<void(const Json&)> complete,
                              std::function<void(const ServiceFailure&)> error)
{
    const Kilnpath& client = current();
    // These three replace entries of the same name that the caller put in.
    postdata.insert("section", section);
    postdata.insert("action", action);
    postdata.insert("publickey", client.PUBLICKEY);

    // The task takes copies of the address, key and data, so it doesn't read the client's fields
    // while it runs. `owner` is held weakly, as it may be gone by the time the request is ready.
    Platform::background().run(
        Platform::lifetime(),
        [url = client.APIURL, key = client.PRIVATEKEY, postdata] {
            return ServiceCommand::prepareJson({.url = url, .payload = signedBody(postdata, key)});
        },
        [owner = QPointer(owner), complete = std::move(complete),
         error = std::move(error)](PreparedRequest request) {
            makeCommand<ServiceCommand>(std::move(request))
                .onComplete(owner, complete)
                .onError(owner, error)
                .load();
        });
}
