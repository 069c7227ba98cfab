// Runs one prepared HTTP request and reports how it went.
#pragma once

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QObject>
#include <QPointer>

#include <chrono>

struct PreparedRequest
{
    QNetworkRequest head;
    QByteArray verb;
    QByteArray body;
    std::chrono::milliseconds idleTimeout{};
};

struct ServiceFailure
{
    enum class Type {
        /// No connection, an idle time-out, a reply cut off, or an HTTP error status.
        IoError,
        /// The request was refused here: an address that is not http(s), or a redirect that can't be trusted.
        SecurityError,
        /// The reply is not what was asked for.
        Error,
    };

    Type type = Type::IoError;
    /// The text that the server sent, if any.
    QString body;
    /// False when no complete reply came at all.
    bool answered = false;

    [[nodiscard]] static ServiceFailure badReply(const QByteArray& text)
    {
        return {Type::Error, QString::fromUtf8(text), true};
    }
};

struct ServiceStatus
{
    enum class Type { Open, Progress, HttpStatus };

    Type type = Type::Open;
    qint64 bytesLoaded = 0;
    qint64 bytesTotal = 0;
    int httpStatus = 0;
};

/// A reply's text in the pieces in which it was taken: a reply of megabytes is never copied whole on the UI
/// thread.
using ReplyText = QList<QByteArray>;

/// The pieces as one text.
[[nodiscard]] QByteArray joined(const ReplyText& pieces);

class ServiceURLLoader : public QObject
{
    Q_OBJECT

public:
    /// The most that a turn of the UI thread takes of a reply. Copying tens of megabytes out of the network's
    /// buffer at once, into memory that is new to the process, would keep the thread from the user for long.
    static constexpr qint64 PIECE_BYTES = qint64(1) << 20;

    using QObject::QObject;

    /// Any number of `status` signals follow, then one `completed` or `failed`; none before this returns.
    void load(const PreparedRequest& request);

signals:
    void status(const ServiceStatus& event);
    void completed(const ReplyText& text);
    void failed(const ServiceFailure& failure);

private:
    /// Takes the next piece of what has arrived, and comes back in a later turn while more waits. Once the
    /// reply has finished and all is taken, it reports.
    void takePiece();
    void report();

    QPointer<QNetworkReply> _reply;
    ReplyText _pieces;
    /// A turn that takes the next piece is on its way.
    bool _takingSoon = false;
    bool _finished = false;
};
