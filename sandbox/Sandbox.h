// A stand-in for every outside service of the app, on loopback. It serves from the event loop of the thread
// that made it, so a test can run the app against it in one process.
#pragma once

#include "sandbox/Faults.h"
#include "sandbox/Options.h"

#include <QJsonObject>

#include <memory>

namespace sandbox {

class Backend;
class Server;

class Sandbox
{
public:
    /// Listens at once, unless `error()` says otherwise; nothing else may be called then.
    explicit Sandbox(const Options& options);
    ~Sandbox();
    Q_DISABLE_COPY_MOVE(Sandbox)

    /// Why it didn't start; empty when it did.
    [[nodiscard]] QString error() const { return _error; }
    /// "http://127.0.0.1:PORT"
    [[nodiscard]] QString url() const;
    /// The settings file that points the app here.
    [[nodiscard]] QString settingsPath() const { return _settingsPath; }

    // Acting as somebody else. These go through the real routes, but past the faults and the request log.

    struct Reply
    {
        int status;
        QJsonValue json;
    };
    /// Sends a request as the user with that address, or as a visitor when it is empty. The path may hold a
    /// query; it lies under the API unless it begins with "/".
    Reply call(const QString& email, const QByteArray& method, const QString& path,
               const QJsonObject& body = {});
    /// Answers any request, for forms, pages and pictures.
    Response respond(const Request& request);
    /// A new authentication token of that user; empty when there is no such user.
    [[nodiscard]] QString token(const QString& email);
    /// A new access token of the social login.
    [[nodiscard]] QString socialToken();

    /// Runs `work` and then puts every record back as it was.
    void rehearse(const std::function<void()>& work);

    // What has arrived over HTTP, oldest first. Kept only with `Options::recordRequests`.

    [[nodiscard]] QList<Request> requests() const;
    /// Those with that method (any when empty) whose path holds the regular expression.
    [[nodiscard]] QList<Request> requests(const QByteArray& method, const QString& path) const;
    void clearRequests();

    // Faults. Where several match a request, the latest holds.

    /// These three answer in the route's place, so nothing changes.
    void fail(const Match& match, int status = status::SERVER_ERROR, const QByteArray& body = {});
    void answer(const Match& match, const QByteArray& body);
    void answerWith(const Match& match, const Response& response);
    /// Runs the route and lets `change` alter its response.
    void rewrite(const Match& match, std::function<void(Response&)> change);
    /// Closes the connection without a word. Qt sends such a request again unless it is a POST, so a limited
    /// `times` may go unnoticed.
    void drop(const Match& match);
    /// Runs the route and closes the connection half-way through the body.
    void cutOff(const Match& match);
    /// Holds requests back, unanswered and with nothing changed, until `release()`.
    void stall(const Match& match);
    /// The requests held back whose connection is still open.
    [[nodiscard]] int stalledCount() const;
    /// Answers them normally after all, in their order. Later requests stall again until `clearFaults()`.
    void release();
    /// Requests that are held back stay so.
    void clearFaults();

private:
    QString _error;
    QString _settingsPath;
    std::unique_ptr<Backend> _backend;
    std::unique_ptr<Server> _server;
};

} // namespace sandbox
