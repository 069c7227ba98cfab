/*
 * Sends a request, drains the reply piece by piece over several turns of the event loop, and turns
 * its final state into one `completed` or `failed`. While `_takingSoon` is set, a queued
 * `takePiece` will do the work, so signals from the network leave it alone. A loader serves one
 * request, as `_finished` is never reset.
 */
#include "corbel/net/ServiceURLLoader.h"

#include "platform/Network.h"
#include "platform/Platform.h"

#include <algorithm>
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
    // A lone piece is shared, not copied.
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
    _reply = Platform::network().send(request.head, request.verb, request.body, request.idleTimeout);

    QMetaObject::invokeMethod(
        this, [this] { emit status({.type = ServiceStatus::Type::Open}); }, Qt::QueuedConnection);
    connect(_reply, &QNetworkReply::downloadProgress, this, [this](qint64 loaded, qint64 total) {
        emit status({.type = ServiceStatus::Type::Progress, .bytesLoaded = loaded, .bytesTotal = total});
    });
    connect(_reply, &QNetworkReply::readyRead, this, [this] {
        if (!_takingSoon)
            takePiece();
    });
    connect(_reply, &QNetworkReply::finished, this, [this] {
        // Set before the take, which reports only when it sees this. A queued take finds it set as
        // well, and an empty reply reports right here.
        _finished = true;
        if (!_takingSoon)
            takePiece();
    });
}

void ServiceURLLoader::takePiece()
{
    _takingSoon = false;
    if (!_reply) {
        // Deleted with text still in it: the reply is cut off.
        emit failed({ServiceFailure::Type::IoError});
        return;
    }
    // With 2.5 MiB waiting, three turns take 1, 1 and 0.5 MiB.
    if (_reply->isOpen() && _reply->bytesAvailable() > 0)
        _pieces.append(_reply->read(std::min(_reply->bytesAvailable(), PIECE_BYTES)));
    if (_reply->isOpen() && _reply->bytesAvailable() > 0) {
        _takingSoon = true;
        QMetaObject::invokeMethod(this, &ServiceURLLoader::takePiece, Qt::QueuedConnection);
    } else if (_finished) {
        report();
    }
}

void ServiceURLLoader::report()
{
    // This is 0 when no HTTP answer came.
    const int httpStatus = _reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (httpStatus != 0)
        emit status({.type = ServiceStatus::Type::HttpStatus, .httpStatus = httpStatus});

    // The status is tested first because Qt also sets an error for a status such as 404; testing
    // that first would lose the server's text and `answered`.
    if (httpStatus >= FIRST_ERROR_STATUS)
        emit failed({ServiceFailure::Type::IoError, QString::fromUtf8(joined(_pieces)), true});
    else if (wasRefusedHere(_reply->error()))
        emit failed({ServiceFailure::Type::SecurityError});
    else if (_reply->error() != QNetworkReply::NoError)
        emit failed({ServiceFailure::Type::IoError});
    else
        emit completed(std::exchange(_pieces, {}));
}
