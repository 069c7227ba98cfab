/*
 * Turns a request into a `PreparedRequest` once, in the constructor, and gives it to a new loader
 * for each `load`. A reply is parsed here or on the pool, depending on its size, and `readReply`
 * then decides whether it ends in `onLoaderComplete` or `onLoaderError`; a failure of the loader
 * goes straight to the latter. The count of loads under way keeps the command alive until the last
 * of them has ended.
 */
#include "corbel/net/ServiceCommand.h"

#include "platform/Network.h"
#include "platform/Platform.h"

#include <QJsonDocument>
#include <QLoggingCategory>

#include <numeric>

namespace {

Q_LOGGING_CATEGORY(netLog, "solk.net", QtInfoMsg)

/// From here on a reply is parsed off the UI thread.
constexpr qsizetype LARGE_REPLY_BYTES = 64 * 1024;

QString withQuery(QString url, const QJsonObject& pairs)
{
    // The address is searched anew for each pair, so "/u" with a=1 and b=2 becomes "/u?a=1&b=2",
    // and an address that already has a query is extended.
    for (const QString& name : pairs.keys()) {
        url += url.contains('?') ? '&' : '?';
        url +=
            urlEncoded(name) + '=' + QString::fromLatin1(QUrl::toPercentEncoding(Json(pairs[name]).text()));
    }
    return url;
}

PreparedRequest prepareForm(const ServiceCommand::Request& request)
{
    Multipart form{QUrl(request.url)};
    for (const auto& [name, value] : request.fields)
        form.addField(name, value);
    form.addFields(request.payload);
    if (request.file)
        form.addFile(*request.file);
    // The content type names the boundary used in this very body, so both must come from one call
    // of `request`, which draws a new boundary each time.
    const Multipart::Request post = form.request();

    QNetworkRequest head(post.url);
    head.setRawHeader("Content-type", post.contentType);
    return {head, "POST", post.body, request.timeout};
}

} // namespace

ServiceCommand::ServiceCommand(const Request& request)
    : ServiceCommand(request.type == Type::Form ? prepareForm(request) : prepareJson(request))
{
    // The delegated constructor leaves this at `Json`. `readReply` needs the true type to judge an
    // empty reply.
    _type = request.type;
}

ServiceCommand::ServiceCommand(PreparedRequest request)
    : QObject(Platform::lifetime()), _request(std::move(request))
{
    // A redirect takes the headers along, and some take the body too: tokens, passwords, card details.
    _request.head.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                               QNetworkRequest::SameOriginRedirectPolicy);
}

PreparedRequest ServiceCommand::prepareJson(const Request& request)
{
    PreparedRequest prepared{.verb = request.method.toUpper(), .idleTimeout = request.timeout};
    if (request.method == "GET") {
        prepared.head.setUrl(withQuery(request.url, request.payload));
    } else {
        prepared.head.setUrl(request.url);
        prepared.head.setRawHeader("Content-Type", "application/json");
        prepared.body = QJsonDocument(request.payload).toJson(QJsonDocument::Compact);
    }
    // These come after the content type, so a caller's own "Content-Type" replaces the one set
    // above.
    for (const auto& [name, value] : request.headers.asKeyValueRange()) {
        // A line break in a value would begin a header of its own.
        prepared.head.setRawHeader(name, QByteArray(value).replace('\r', ' ').replace('\n', ' '));
    }
    return prepared;
}

ServiceCommand& ServiceCommand::onComplete(QObject* owner, std::function<void(const Json&)> callback)
{
    // A second call replaces the first callback. With a null owner it never runs, since `Callback`
    // checks the owner before each call.
    _onComplete = {owner, std::move(callback)};
    return *this;
}

ServiceCommand& ServiceCommand::onError(QObject* owner, std::function<void(const ServiceFailure&)> callback)
{
    _onError = {owner, std::move(callback)};
    return *this;
}

ServiceCommand& ServiceCommand::onStatus(QObject* owner, std::function<void(const ServiceStatus&)> callback)
{
    _onStatus = {owner, std::move(callback)};
    return *this;
}

void ServiceCommand::load()
{
    // Counted before anything can end, and taken back once in `finishLoad`, whichever way the load
    // ends.
    ++_loadsUnderWay;
    auto* loader = new ServiceURLLoader(this);
    connect(loader, &ServiceURLLoader::status, this,
            [this](const ServiceStatus& event) { _onStatus(event); });
    connect(loader, &ServiceURLLoader::completed, this, [this](const ReplyText& text) {
        const qsizetype size =
            std::accumulate(text.begin(), text.end(), qsizetype(0),
                            [](qsizetype sum, const QByteArray& piece) { return sum + piece.size(); });
        // A reply of 65,535 bytes is parsed at once; one of 65,536 goes to the pool.
        if (size < LARGE_REPLY_BYTES) {
            takeReply(read(text));
            return;
        }
        // The text is then freed on the pool, and so is the tree once the reply has been taken.
        Platform::background().run(
            this, [text] { return read(text); }, [this](ReadText reply) { takeReply(std::move(reply)); });
    });
    connect(loader, &ServiceURLLoader::failed, this, [this](const ServiceFailure& failure) {
        onLoaderError(failure);
        finishLoad();
    });
    loader->load(_request);
}

// Touches no member, so it can run on the pool while the command is in use. The text is kept
// beside the tree because a reply that turns out to be unusable is reported with it.
ServiceCommand::ReadText ServiceCommand::read(const ReplyText& text)
{
    QByteArray whole = joined(text);
    std::optional<Json> parsed = Json::parse(whole);
    return {std::move(whole), std::move(parsed)};
}

void ServiceCommand::takeReply(ReadText reply)
{
    // A null `Json` is still a reply and completes; only an empty optional is a failure.
    if (std::optional<Json> meant = readReply(reply.text.isEmpty(), reply.parsed)) {
        onLoaderComplete(*meant);
        Background::release(std::move(meant));
    } else {
        onLoaderError(ServiceFailure::badReply(reply.text));
    }
    // Comes after `badReply`, which still reads the text. The tree in `reply.parsed` is usually
    // the one that `meant` shared, so both references are handed over.
    Background::release(std::move(reply));
    finishLoad();
}

std::optional<Json> ServiceCommand::readReply(bool isEmpty, const std::optional<Json>& parsed) const
{
    // Empty text is not JSON and leaves `parsed` without a value. A JSON request takes it as null
    // and completes, while a form fails.
    if (_type == Type::Json && isEmpty)
        return Json();
    return parsed;
}

void ServiceCommand::onLoaderComplete(const Json& reply)
{
    _onComplete(reply);
}

void ServiceCommand::onLoaderError(const ServiceFailure& failure)
{
    // Headers, bodies and queries stay out of the log: any of them may hold a secret.
    qCDebug(netLog).noquote() << _request.verb << _request.head.url().path()
                              << (failure.answered ? "was answered with a failure" : "got no answer");
    _onError(failure);
}

void ServiceCommand::finishLoad()
{
    // Callbacks run before this, so one that calls `load` again takes the count from 1 to 2 and it
    // falls back to 1: the command lives on. At 0 the deletion waits for the event loop, as the
    // loader, a child of this command, may still be emitting.
    if (--_loadsUnderWay == 0)
        deleteLater();
}
