/*
 * Queues each request of the app as a reply that is still open, and answers the oldest one from
 * the sandbox whenever `deliverNext` is called. Nothing is answered at the time of sending, so the
 * caller decides when a reply arrives. The mishap is chosen at delivery, not at sending: it can
 * replace the answer, damage it, hold it back or break the connection. Each reply shares its
 * `Exchange` with whoever listens to `onSent`, and writes the outcome into it before the app hears
 * that the reply has finished.
 */
#include "journeys/robustness/Wire.h"

#include "journeys/robustness/Damage.h"
#include "support/Pictures.h"

#include <QNetworkReply>
#include <QRegularExpression>

namespace {

// The directory must come first in the path: "/cities/a.png" is a picture, "/api/cities/a.png" is
// not. An empty path counts as one too, so such a request is neither reported nor counted.
bool isForPicture(const sandbox::Request& request)
{
    static const QRegularExpression picture(R"(^/(store|cities|uploads|assets|\w+/tiles)/|^$)");
    return request.path.contains(picture);
}

// A custom verb wins over the operation, and without one all but a post becomes GET. The body is
// read to its end here, so the device is not needed at delivery.
sandbox::Request toRequest(QNetworkAccessManager::Operation operation, const QNetworkRequest& head,
                           QIODevice* body)
{
    const QByteArray usualVerb = operation == QNetworkAccessManager::PostOperation ? "POST" : "GET";
    sandbox::Request request{head.attribute(QNetworkRequest::CustomVerbAttribute, usualVerb).toByteArray(),
                             head.url().path(QUrl::FullyEncoded), head.url().query(QUrl::FullyEncoded)};
    for (const QByteArray& name : head.rawHeaderList())
        request.headers.append({name, head.rawHeader(name)});
    if (body)
        request.body = body->readAll();
    return request;
}

} // namespace

// The names stand in the order of the enumerators, since the value is the index. A new mishap
// needs its name at the same position.
QString nameOf(Mishap mishap)
{
    static const QStringList names{"no mishap",       "server error", "unauthorized",    "unreachable",
                                   "lost reply",      "nonsense",     "members dropped", "members nulled",
                                   "members retyped", "stall"};
    return names.at(int(mishap));
}

class Wire::Reply : public QNetworkReply
{
public:
    // Unbuffered, so that reads go straight to `readData` and `_unread` alone tells what is still
    // available.
    Reply(sandbox::Request request, QObject* parent)
        : QNetworkReply(parent), exchange(std::make_shared<Exchange>(Exchange{std::move(request)}))
    {
        open(ReadOnly | Unbuffered);
    }

    void answer(const sandbox::Response& response, bool isSound)
    {
        _unread = response.body;
        setAttribute(QNetworkRequest::HttpStatusCodeAttribute, response.status);
        emit downloadProgress(_unread.size(), _unread.size());
        // A refusal reaches the app as a network error with its body still readable. A damaged
        // answer may come without an error, but `isSound` is false then and the exchange counts as
        // failed.
        const bool isRefusal = response.status >= sandbox::status::UNAUTHORIZED;
        end(isRefusal ? UnknownServerError : NoError, isSound && !isRefusal);
    }
    void end(NetworkError error, bool hasSucceeded = false)
    {
        // Set before `finished` is emitted, since the slots run at once and may look at the
        // outcome.
        exchange->outcome = hasSucceeded ? Exchange::Outcome::Succeeded : Exchange::Outcome::Failed;
        setError(error, {});
        setFinished(true);
        emit finished();
    }
    void abort() override
    {
        // A reply that has finished must not finish twice. One aborted in the queue stays there
        // until `deliverNext` sweeps it out.
        if (!isRunning())
            return;
        close();
        end(OperationCanceledError);
    }
    [[nodiscard]] qint64 bytesAvailable() const override { return _unread.size(); }

    const std::shared_ptr<Exchange> exchange;

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 count = std::min<qint64>(maxSize, _unread.size());
        std::copy_n(_unread.constData(), count, data);
        _unread.remove(0, count);
        return count;
    }

private:
    QByteArray _unread;
};

void Wire::setMishap(Mishap mishap, int spared)
{
    _mishap = mishap;
    _spared = spared;
    // `spared` counts from this call on, whatever was delivered before.
    _requestCount = 0;
}

void Wire::release()
{
    // The stalled requests were sent before those still waiting, so they go in front to keep the
    // order of sending.
    _waiting = std::exchange(_stalled, {}) + _waiting;
}

QNetworkReply* Wire::createRequest(Operation operation, const QNetworkRequest& head, QIODevice* body)
{
    auto* reply = new Reply(toRequest(operation, head, body), this);
    _waiting << reply;
    if (onSent && !isForPicture(reply->exchange->request))
        onSent(reply->exchange);
    return reply;
}

bool Wire::deliverNext()
{
    // The app may have deleted or aborted a reply while it waited. Such a request never reaches
    // the server and uses up none of the spared ones.
    _waiting.removeIf([](const QPointer<Reply>& reply) { return !reply || reply->isFinished(); });
    if (_waiting.isEmpty())
        return false;

    Reply* reply = _waiting.takeFirst();
    const sandbox::Request& request = reply->exchange->request;
    // Counted before the check: with two spared, the counts 1 and 2 pass and the third request is
    // struck. Pictures do not move the count, but are struck as well once it is exceeded.
    if (!isForPicture(request))
        ++_requestCount;
    const Mishap mishap = hasStruck() ? _mishap : Mishap::None;
    if (request.path.isEmpty())
        reply->end(QNetworkReply::ProtocolUnknownError);
    else if (mishap == Mishap::Stall)
        _stalled << reply;
    else if (const std::optional<sandbox::Response> response = answer(request, mishap))
        reply->answer(*response, mishap == Mishap::None);
    else
        reply->end(QNetworkReply::RemoteHostClosedError);
    return true;
}

std::optional<sandbox::Response> Wire::answer(const sandbox::Request& request, Mishap mishap)
{
    using enum Mishap;
    using sandbox::Response;
    if (mishap == Unreachable)
        return std::nullopt;
    if (mishap == ServerError)
        return Response{sandbox::status::SERVER_ERROR, "<html>Sorry</html>"};
    if (mishap == Unauthorized)
        return Response{sandbox::status::UNAUTHORIZED, R"({"error":null})"};

    // Painting the sandbox's pictures would take most of a run's time.
    static const QByteArray picture = pictureFile(plainPicture({8, 8}, Qt::gray));
    if (isForPicture(request))
        return Response{.body = mishap == Nonsense ? "<html>" : picture};

    // The server does its work before the reply is lost, garbled or damaged, so an order can be
    // stored there although the app sees a failure.
    Response response = _sandbox.respond(request);
    if (mishap == LostReply)
        return std::nullopt;
    if (mishap == Nonsense) {
        const QByteArrayList bodies{"", "null", "7", R"("ok")", "[]", "{}", "[[]]", "<html>", R"({"user":)"};
        return Response{.body = oneOf(bodies, _dice)};
    }
    // A body without JSON has no members to damage and goes through as it is.
    if (mishap == None || response.json().isNull())
        return response;
    const Damage damage = mishap == MembersDropped  ? Damage::Drop
                          : mishap == MembersNulled ? Damage::Null
                                                    : Damage::Retype;
    return sandbox::jsonResponse(damaged(response.json(), damage, _dice), response.status);
}
