/*
 * Talks to the sandbox over HTTP in place of a device's login and push services. A login is one
 * request whose answer sets the token and is then reported; push is a chain of polls, each
 * arranging the next when its reply arrives. A failed request reads as an empty answer.
 */
#include "platform/desktop/SandboxExtensions.h"

#include "platform/Network.h"
#include "platform/Platform.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

constexpr auto TIMEOUT = 10s;

/// Empty when the request failed.
QJsonObject answerOf(QNetworkReply* reply)
{
    return reply->error() == QNetworkReply::NoError ? QJsonDocument::fromJson(reply->readAll()).object()
                                                    : QJsonObject();
}

} // namespace

void SandboxSocialLogin::authenticate(const QString& permissions)
{
    // A second call while a request is under way does nothing; the pending reply reports for both.
    if (std::exchange(_isAuthenticating, true))
        return;
    QNetworkRequest request(_sandboxUrl + "/social/authenticate");
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    const QJsonDocument body({{"app_id", _appId}, {"permissions", permissions}});
    QNetworkReply* reply = Platform::network().send(request, "POST", body.toJson(), TIMEOUT);
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        _isAuthenticating = false;
        _token = answerOf(reply).value("access_token").toString();
        emit reported(isAuthenticated() ? Event::LoggedIn : Event::LoginFailed);
    });
}

void SandboxPush::sendTags(const QMap<QString, QString>& tags)
{
    // Tags without "id_user" keep the present user, while an empty one ends the polling.
    _userId = tags.value("id_user", _userId);
    _last.reset();
    // Destroying the old object drops both the pending reply's handler and the waiting timer;
    // otherwise two chains would poll side by side.
    _polling = std::make_unique<QObject>();
    if (!_userId.isEmpty())
        poll();
}

void SandboxPush::poll()
{
    QString url =
        _sandboxUrl + "/push/notifications?app_id=" + urlEncoded(_appId) + "&id_user=" + urlEncoded(_userId);
    if (_last)
        url += "&after=" + QString::number(*_last);

    QNetworkReply* reply = Platform::network().send(QNetworkRequest(url), "GET", {}, TIMEOUT);
    connect(reply, &QNetworkReply::finished, _polling.get(), [this, reply] {
        // The next poll is arranged and the serial stored before anything is emitted, because a
        // listener may call sendTags, which starts a new chain and clears the serial. A failed
        // poll still gets a successor and keeps the old serial.
        Platform::clock().after(POLL_INTERVAL, _polling.get(), [this] { poll(); });
        const QJsonObject answer = answerOf(reply);
        if (answer["last"].isDouble())
            _last = answer["last"].toInteger();
        for (const auto& notification : answer["notifications"].toArray())
            emit notified(notification.toObject());
    });
}
