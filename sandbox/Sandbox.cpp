/*
 * Joins an HTTP server to a backend with the demo data. Requests from the network come back
 * through respond, which hands them to the routes, and call takes the same way without the server.
 * Faults and the request log are the server's business, tokens and rehearsals the backend's. A
 * refused start leaves an error text and no server.
 */
#include "sandbox/Sandbox.h"

#include "sandbox/demo/Seed.h"
#include "sandbox/routes/Routes.h"
#include "sandbox/server/Server.h"
#include "sandbox/server/SettingsFile.h"
#include "sandbox/store/Backend.h"

#include <QDir>

namespace sandbox {

Sandbox::Sandbox(const Options& options) : _settingsPath(QDir(options.dataDir).absoluteFilePath("solk.ini"))
{
    try {
        if (!QDir().mkpath(options.dataDir))
            throw Refusal{status::SERVER_ERROR, "cannot make the folder " + options.dataDir};
        _server = std::make_unique<Server>([this](const Request& request) { return respond(request); },
                                           options.recordRequests);
        const QString origin = _server->start(options.port);
        // The origin holds the port, which is known only once the server has started when the
        // options ask for any free one. So the server comes before the backend, although its
        // handler uses the backend.
        _backend = std::make_unique<Backend>(options, origin);
        _backend->db.transaction([&] { demo::seed(*_backend, options.password); });
        writeSettingsFile(_settingsPath, *_backend);
    } catch (const Refusal& refusal) {
        _error = refusal.message;
        _server.reset();
    }
}

// Defined here, where Backend and Server are complete, as unique_ptr needs to delete them. The
// server is declared last and so goes first, before the backend that its handler uses.
Sandbox::~Sandbox() = default;

QString Sandbox::url() const
{
    return _backend->origin;
}

Sandbox::Reply Sandbox::call(const QString& email, const QByteArray& method, const QString& path,
                             const QJsonObject& body)
{
    // A path such as "/pay?id=3" is sent with the path "/pay" and the query "id=3"; without the
    // leading slash, API_PATH is put in front.
    const QString target = path.startsWith('/') ? path : API_PATH + path;
    Request request{method, target.section('?', 0, 0), target.section('?', 1), {}, jsonResponse(body).body};
    // Each call with an address issues a new token. For an unknown address the headers are still
    // sent, with an empty token.
    if (!email.isEmpty())
        request.headers = {{"Auth-Email", email.toUtf8()}, {"Auth-Token", token(email).toUtf8()}};
    const Response response = respond(request);
    return {response.status, response.json()};
}

Response Sandbox::respond(const Request& request)
{
    return route(*_backend, request);
}

QString Sandbox::token(const QString& email)
{
    const Row user = _backend->credentials.userByEmail(email);
    return user ? _backend->credentials.issueToken(user) : QString();
}

QString Sandbox::socialToken()
{
    return _backend->credentials.issueSocialToken();
}

void Sandbox::rehearse(const std::function<void()>& work)
{
    _backend->db.rehearse(work);
}

QList<Request> Sandbox::requests() const
{
    return _server->requests();
}

QList<Request> Sandbox::requests(const QByteArray& method, const QString& path) const
{
    QList<Request> found = requests();
    // Filters the returned list, so the server's log keeps its entries.
    found.removeIf([&](const Request& request) { return !matches({method, path}, request); });
    return found;
}

void Sandbox::clearRequests()
{
    _server->clearRequests();
}

void Sandbox::fail(const Match& match, int status, const QByteArray& body)
{
    answerWith(match, {status, body});
}

void Sandbox::answer(const Match& match, const QByteArray& body)
{
    answerWith(match, {status::OK, body});
}

void Sandbox::answerWith(const Match& match, const Response& response)
{
    _server->addFault({match, Fault::Kind::Answer, response});
}

void Sandbox::rewrite(const Match& match, std::function<void(Response&)> change)
{
    _server->addFault({match, Fault::Kind::Rewrite, {}, std::move(change)});
}

void Sandbox::drop(const Match& match)
{
    _server->addFault({match, Fault::Kind::Drop});
}

void Sandbox::cutOff(const Match& match)
{
    _server->addFault({match, Fault::Kind::CutOff});
}

void Sandbox::stall(const Match& match)
{
    _server->addFault({match, Fault::Kind::Stall});
}

int Sandbox::stalledCount() const
{
    return _server->stalledCount();
}

void Sandbox::release()
{
    _server->release();
}

void Sandbox::clearFaults()
{
    _server->clearFaults();
}

} // namespace sandbox
