// The HTTP side of the sandbox: takes requests off the wire, and is where a test's faults strike.
#pragma once

#include "sandbox/Faults.h"

#include <QAbstractHttpServer>
#include <QPointer>
#include <QTcpSocket>

namespace sandbox {

[[nodiscard]] bool matches(const Match& match, const Request& request);

class Server : public QAbstractHttpServer
{
public:
    using Handler = std::function<Response(const Request&)>;

    Server(Handler handler, bool recordRequests);

    /// Listens on loopback and gives its own origin. Throws a `Refusal` when the port can't be had.
    QString start(quint16 port);

    [[nodiscard]] QList<Request> requests() const { return _requests; }
    void clearRequests() { _requests.clear(); }

    void addFault(Fault fault) { _faults.prepend(std::move(fault)); }
    void clearFaults() { _faults.clear(); }
    [[nodiscard]] int stalledCount() const;
    void release();

protected:
    bool handleRequest(const QHttpServerRequest& received, QTcpSocket* socket) override;
    /// Never reached, since `handleRequest` takes every request.
    void missingHandler(const QHttpServerRequest&, QTcpSocket*) override {}

private:
    struct Stalled
    {
        Request request;
        QPointer<QTcpSocket> socket;

        [[nodiscard]] bool isOpen() const { return socket && socket->state() == QTcpSocket::ConnectedState; }
    };

    std::optional<Fault> takeFault(const Request& request);
    void misbehave(const Fault& fault, const Request& request, QTcpSocket* socket);

    Handler _handler;
    bool _recordRequests;
    QList<Request> _requests;
    QList<Fault> _faults;
    QList<Stalled> _stalled;
};

} // namespace sandbox
