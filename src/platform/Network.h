// The one HTTP client of the app: API calls, pictures and map tiles all leave through it.
#pragma once

#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <chrono>
#include <memory>

class Network : public QObject
{
public:
    static constexpr std::chrono::milliseconds DEFAULT_IDLE_TIMEOUT{60'000};

    /// Starts a request. The reply always ends with `finished`, never before this call has returned, and
    /// deletes itself afterwards, once its text has been read: a reader may take a long text in pieces, a
    /// piece a turn, and the reply waits while each turn takes some. It is aborted when nothing moves for
    /// `idleTimeout`. Anything but an http or https address fails unsent, so no outside text can make the
    /// app read a local file.
    QNetworkReply* send(QNetworkRequest request, const QByteArray& verb = "GET", const QByteArray& body = {},
                        std::chrono::milliseconds idleTimeout = DEFAULT_IDLE_TIMEOUT);

    /// The replies that have not finished, or whose text has not yet been read.
    [[nodiscard]] int pendingCount() const { return _pending; }

    /// Replaces the transport. No request may be under way.
    void sendThrough(std::unique_ptr<QNetworkAccessManager> manager) { _manager = std::move(manager); }

private:
    /// Deletes `reply` as soon as nothing is left to read in it, or a turn has passed in which nothing was.
    void deleteOnceRead(QNetworkReply* reply, qint64 unreadBefore = -1);

    int _pending = 0;
    std::unique_ptr<QNetworkAccessManager> _manager = std::make_unique<QNetworkAccessManager>();
};

[[nodiscard]] bool isWebAddress(const QUrl& url);

/// Same scheme, host and port.
[[nodiscard]] bool isSameOrigin(const QUrl& first, const QUrl& second);

/// `value` as one segment of a path or one value of a query, whatever it holds.
[[nodiscard]] QString urlEncoded(const QString& value);
