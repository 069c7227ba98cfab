/*
 * Turns an `Operation` into a service request and wraps its reply in the app's own feedback. The
 * constructor builds the request once, credentials included, and keeps the token of that moment.
 * `load` shows the spinner, and the completion or error handler hides it, shows its toast and
 * passes the result on to the base class.
 */
#include "services/SOLKCommand.h"

#include "corbel/mobile/NativeDialogs.h"
#include "platform/Network.h"
#include "platform/Platform.h"

namespace {

QString filled(const QString& path, const QStringList& values)
{
    // "friends/{}/tips" with the value "7" splits into "friends/" and "/tips" and gives
    // "friends/7/tips". There is one piece more than there are placeholders, so `values` must
    // match them in number.
    const QStringList pieces = path.split("{}");
    Q_ASSERT(pieces.size() == values.size() + 1);
    QString result = pieces.first();
    for (qsizetype i = 0; i < values.size(); ++i)
        result += urlEncoded(values[i]) + pieces[i + 1];
    return result;
}

// An operation may name any address, but the credentials go only to these two origins.
bool isOurs(const QUrl& url)
{
    return isSameOrigin(url, Platform::settings().apiUrl) || isSameOrigin(url, Platform::settings().siteUrl);
}

} // namespace

SOLKCommand::SOLKCommand(const Operation& operation)
    : ServiceCommand(requestFor(operation)), _spinner(operation.spinner),
      _successToast(operation.successToast), _failureToast(operation.failureToast),
      _isPersonal(operation.isPersonal)
{}

ServiceCommand::Request SOLKCommand::requestFor(const Operation& operation)
{
    Request request{.url = operation.url,
                    .payload = operation.payload,
                    .fields = operation.fields,
                    .type = operation.type,
                    .method = operation.method,
                    .timeout = operation.timeout};
    if (operation.headers != Headers::Empty)
        request.headers.insert("Content-Type", "application/json; charset=utf-8");
    if (operation.headers != Headers::Anonymous && !TOKEN.isEmpty() && isOurs(operation.url)) {
        request.headers.insert("Auth-Email", EMAIL.toUtf8());
        request.headers.insert("Auth-Token", TOKEN.toUtf8());
    }
    return request;
}

QString SOLKCommand::api(const QString& path, const QStringList& values)
{
    return Platform::settings().apiUrl + filled(path, values);
}

QString SOLKCommand::site(const QString& path, const QStringList& values)
{
    return Platform::settings().siteUrl + '/' + filled(path, values);
}

void SOLKCommand::load()
{
    if (_spinner)
        NativeDialogs::getIntance().showSpinner(*_spinner);
    ServiceCommand::load();
}

void SOLKCommand::onLoaderComplete(const Json& reply)
{
    // Comes before the token check, so that the spinner goes even when the reply is then dropped.
    endFeedback(_successToast);
    // The token is the one from construction, not from `load`. If it has changed, the session
    // stays untouched: a personal reply ends here, any other still reaches `onComplete`.
    if (_sentWithToken == TOKEN)
        updateSession(reply);
    else if (_isPersonal)
        return;
    ServiceCommand::onLoaderComplete(reply);
}

void SOLKCommand::onLoaderError(const ServiceFailure& failure)
{
    endFeedback(_failureToast);
    ServiceCommand::onLoaderError(failure);
}

void SOLKCommand::endFeedback(const QString& toast) const
{
    if (_spinner)
        NativeDialogs::getIntance().hideSpinner();
    if (!toast.isEmpty())
        NativeDialogs::getIntance().showToast(toast);
}

void insertUnlessEmpty(QJsonObject& record, const QString& key, const QString& value)
{
    if (!value.isEmpty())
        record.insert(key, value);
}
