#include "corbel/net/ServiceURLLoader.h"

#include "platform/Network.h"
#include "platform/Platform.h"

#include <numeric>

namespace {

constexpr int FIRST_ERROR_STATUS = 400;

bool wasRefusedHere(QNetworkReply::NetworkError error)
{
    return error == QNetworkReply::ProtocolUnknownError || error == QNetworkReply::InsecureRedirectError ||
           error == QNetworkReply::SslHandshakeFailedError;
}

} // namespace

QByteArray joined(const ReplyText& pieces)
{
    if (pieces.size() == 1)
        return pieces.first();
    QByteArray text;
    text.reserve(
        std::accumulate(pieces.begin(), pieces.end(), qsizetype(0),
                        [](qsizetype size, const QByteArray& piece) { return size + piece.size(); }));
    for (const QByteArray& piece : pieces)
        text += piece;
    return text;
}

void ServiceURLLoader::load(const PreparedRequest& request)
{
    QNetworkReply* reply =
        Platform::network().send(request.head, request.verb, request.body, request.idleTimeout);

    QMetaObject::invokeMethod(
        this, [this] { emit status({.type = ServiceStatus::Type::Open}); }, Qt::QueuedConnection);
    connect(reply, &QNetworkReply::downloadProgress, this, [this](qint64 loaded, qint64 total) {
        emit status({.type = ServiceStatus::Type::Progress, .bytesLoaded = loaded, .bytesTotal = total});
    });
    // Each piece is taken as it arrives, so that no turn of the UI thread copies the whole of a long reply.
    auto pieces = std::make_shared<ReplyText>();
    const auto takePiece = [reply, pieces] {
        if (reply->isOpen() && reply->bytesAvailable() > 0)
            pieces->append(reply->readAll());
    };
    connect(reply, &QNetworkReply::readyRead, this, takePiece);
    connect(reply, &QNetworkReply::finished, this, [this, reply, pieces, takePiece] {
        const int httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (httpStatus != 0)
            emit status({.type = ServiceStatus::Type::HttpStatus, .httpStatus = httpStatus});

        takePiece();
        if (httpStatus >= FIRST_ERROR_STATUS)
            emit failed({ServiceFailure::Type::IoError, QString::fromUtf8(joined(*pieces)), true});
        else if (wasRefusedHere(reply->error()))
            emit failed({ServiceFailure::Type::SecurityError});
        else if (reply->error() != QNetworkReply::NoError)
            emit failed({ServiceFailure::Type::IoError});
        else
            emit completed(std::exchange(*pieces, {}));
    });
}
