#include "platform/Network.h"

#include "platform/Clock.h"

namespace {

int portOf(const QUrl& url)
{
    constexpr int HTTP_PORT = 80;
    constexpr int HTTPS_PORT = 443;
    return url.port(url.scheme() == u"https" ? HTTPS_PORT : HTTP_PORT);
}

/// A request body that can be read only once. When a connection closes unanswered, Qt sends the request
/// again if it can rewind the body, and a booking or a payment would arrive twice.
class OneWayBody : public QIODevice
{
public:
    explicit OneWayBody(QByteArray bytes) : _bytes(std::move(bytes)) { open(ReadOnly | Unbuffered); }

    [[nodiscard]] qint64 size() const override { return _bytes.size(); }
    bool reset() override { return pos() == 0; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 count = std::min(maxSize, size() - pos());
        std::copy_n(_bytes.constData() + pos(), count, data);
        return count;
    }
    qint64 writeData(const char* /*data*/, qint64 /*size*/) override { return -1; }

private:
    QByteArray _bytes;
};

} // namespace

QNetworkReply* Network::send(QNetworkRequest request, const QByteArray& verb, const QByteArray& body,
                             std::chrono::milliseconds idleTimeout)
{
    if (!isWebAddress(request.url()))
        request.setUrl({});
    // Cookies would outlive a sign-out; the services identify the user by headers alone.
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);

    QNetworkReply* reply = nullptr;
    if (verb == "GET") {
        reply = _manager->get(request);
    } else if (verb == "POST") {
        auto* once = new OneWayBody(body);
        reply = _manager->post(request, once);
        once->setParent(reply);
    } else {
        reply = _manager->sendCustomRequest(request, verb, body);
    }

    const auto idle = std::make_shared<Timer>(idleTimeout, [reply] { reply->abort(); });
    const auto restartIdle = [idle, reply] {
        if (reply->isRunning())
            idle->start();
    };
    idle->start();
    // The report of a finished upload arrives from Qt's network thread at any later moment, and moves
    // nothing: the wait for the answer counts from the last part actually sent.
    connect(reply, &QNetworkReply::uploadProgress, reply, [restartIdle](qint64 sent, qint64 total) {
        if (sent < total)
            restartIdle();
    });
    connect(reply, &QNetworkReply::downloadProgress, reply, restartIdle);

    ++_pending;
    connect(reply, &QNetworkReply::finished, this, [this, reply, idle] {
        idle->stop();
        deleteOnceRead(reply);
    });
    return reply;
}

void Network::deleteOnceRead(QNetworkReply* reply, qint64 unreadBefore)
{
    const qint64 unread = reply->isOpen() ? reply->bytesAvailable() : 0;
    if (unread == 0 || unread == unreadBefore) {
        --_pending;
        reply->deleteLater();
        return;
    }
    QMetaObject::invokeMethod(
        reply, [this, reply, unread] { deleteOnceRead(reply, unread); }, Qt::QueuedConnection);
}

bool isWebAddress(const QUrl& url)
{
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == u"http" || url.scheme() == u"https");
}

bool isSameOrigin(const QUrl& first, const QUrl& second)
{
    return first.scheme() == second.scheme() && first.host() == second.host() &&
           portOf(first) == portOf(second);
}

QString urlEncoded(const QString& value)
{
    // Servers resolve "." and ".." in a path even when the dots are percent-encoded once.
    if (value == u"." || value == u"..")
        return QString(value).replace('.', "%252E");
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}
