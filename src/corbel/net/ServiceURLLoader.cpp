#include "corbel/net/ServiceURLLoader.h"

#include "platform/Network.h"
#include "platform/Platform.h"

namespace {

constexpr int FIRST_ERROR_STATUS = 400;

bool wasRefusedHere(QNetworkReply::NetworkError error)
{
    return error == QNetworkReply::ProtocolUnknownError || error == QNetworkReply::InsecureRedirectError ||
           error == QNetworkReply::SslHandshakeFailedError;
}

} // namespace

void ServiceURLLoader::load(const PreparedRequest& request)
{
    QNetworkReply* reply =
        Platform::network().send(request.head, request.verb, request.body, request.idleTimeout);

    QMetaObject::invokeMethod(
        this, [this] { emit status({.type = ServiceStatus::Type::Open}); }, Qt::QueuedConnection);
    connect(reply, &QNetworkReply::downloadProgress, this, [this](qint64 loaded, qint64 total) {
        emit status({.type = ServiceStatus::Type::Progress, .bytesLoaded = loaded, .bytesTotal = total});
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        const int httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (httpStatus != 0)
            emit status({.type = ServiceStatus::Type::HttpStatus, .httpStatus = httpStatus});

        const QByteArray text = reply->isOpen() ? reply->readAll() : QByteArray();
        if (httpStatus >= FIRST_ERROR_STATUS)
            emit failed({ServiceFailure::Type::IoError, QString::fromUtf8(text), true});
        else if (wasRefusedHere(reply->error()))
            emit failed({ServiceFailure::Type::SecurityError});
        else if (reply->error() != QNetworkReply::NoError)
            emit failed({ServiceFailure::Type::IoError});
        else
            emit completed(text);
    });
}
