/*
 * Answers HTTP requests on loopback through one handler, unless a registered fault matches first.
 * A request is copied out of Qt's form, recorded if that is switched on, checked against the
 * faults, and then answered by the handler or treated as the fault says. Stalled requests wait
 * with their sockets until `release` answers those whose connection is still open.
 */
#include "sandbox/server/Server.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QMetaEnum>
#include <QRegularExpression>
#include <QTcpServer>

namespace sandbox {

namespace {

Request toRequest(const QHttpServerRequest& received)
{
    // The enum's key is spelled "Get", while faults are matched against "GET".
    const QByteArray method =
        QMetaEnum::fromType<QHttpServerRequest::Method>().valueToKey(int(received.method()));
    Request request{method.toUpper(), received.url().path(QUrl::FullyEncoded),
                    received.url().query(QUrl::FullyEncoded), received.headers()};
    // Qt leaves the body of a connection's earlier request in one that has none.
    if (request.header("Content-Length").toLongLong() > 0 || !request.header("Transfer-Encoding").isEmpty())
        request.body = received.body();
    return request;
}

/// Written by hand, so that a fault can send any status and any part of the bytes.
QByteArray toBytes(const Response& response)
{
    const char* reason = QMetaEnum::fromType<QHttpServerResponder::StatusCode>().valueToKey(response.status);
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reason + "\r\n";
    for (const auto& [name, value] : response.headers)
        head += name + ": " + value + "\r\n";
    // Everything here can change under its address, a profile photo above all.
    head += "Cache-Control: no-store\r\n";
    return head + "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n\r\n" + response.body;
}

} // namespace

bool matches(const Match& match, const Request& request)
{
    // The pattern may hit anywhere in the encoded path: "/tips" also matches "/api/tips/5" unless
    // the pattern is anchored.
    return (match.method.isEmpty() || match.method == request.method) &&
           request.path.contains(QRegularExpression(match.path));
}

Server::Server(Handler handler, bool recordRequests)
    : _handler(std::move(handler)), _recordRequests(recordRequests)
{}

QString Server::start(quint16 port)
{
    auto* listener = new QTcpServer(this);
    if (!listener->listen(QHostAddress::LocalHost, port))
        throw Refusal{status::SERVER_ERROR,
                      QString("cannot listen on port %1: %2").arg(port).arg(listener->errorString())};
    bind(listener);
    // With port 0 the system picks a free port, so the number has to come from the listener.
    return QString("http://127.0.0.1:%1").arg(listener->serverPort());
}

int Server::stalledCount() const
{
    return int(std::ranges::count_if(_stalled, &Stalled::isOpen));
}

void Server::release()
{
    // The list is swapped for an empty one first, so nothing that the handler does can change it
    // under the loop.
    for (const Stalled& stalled : std::exchange(_stalled, {})) {
        if (stalled.isOpen())
            stalled.socket->write(toBytes(_handler(stalled.request)));
    }
}

bool Server::handleRequest(const QHttpServerRequest& received, QTcpSocket* socket)
{
    const Request request = toRequest(received);
    if (_recordRequests)
        _requests << request;
    socket->setSocketOption(QTcpSocket::LowDelayOption, 1);
    if (const auto fault = takeFault(request))
        misbehave(*fault, request, socket);
    else
        socket->write(toBytes(_handler(request)));
    return true;
}

std::optional<Fault> Server::takeFault(const Request& request)
{
    // `addFault` puts new faults in front, so the latest one that matches wins.
    const auto found =
        std::ranges::find_if(_faults, [&](const Fault& each) { return matches(each.match, request); });
    if (found == _faults.end())
        return std::nullopt;
    Fault fault = *found;
    // A count of 2 drops to 1 at the first hit, and the second hit erases the fault; a count that
    // starts at 0 never runs out. The copy above outlives the erased entry.
    if (found->match.times > 0 && --found->match.times == 0)
        _faults.erase(found);
    return fault;
}

void Server::misbehave(const Fault& fault, const Request& request, QTcpSocket* socket)
{
    switch (fault.kind) {
    case Fault::Kind::Answer:
        socket->write(toBytes(fault.answer));
        break;
    case Fault::Kind::Rewrite: {
        Response response = _handler(request);
        fault.rewrite(response);
        socket->write(toBytes(response));
        break;
    }
    case Fault::Kind::Stall:
        // The handler hasn't run yet, so the request changes nothing before `release`.
        _stalled << Stalled{request, socket};
        break;
    case Fault::Kind::CutOff: {
        const Response response = _handler(request);
        // The head still states the full length: of a 5-byte body, 3 bytes are cut and 2 are sent.
        // The handler has run, so its changes stay.
        socket->write(toBytes(response).chopped((response.body.size() + 1) / 2));
        socket->disconnectFromHost();
        break;
    }
    case Fault::Kind::Drop:
        socket->disconnectFromHost();
        break;
    }
}

} // namespace sandbox
