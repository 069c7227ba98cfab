/*
 * Passes the social-login extension's events on to the app as plain names. `initialize` has to run
 * before `login`, because it stores the permissions that `login` asks for and makes the connection
 * through which the outcome is relayed.
 */
#include "services/FacebookService.h"

#include "platform/Platform.h"

namespace {

// The empty name marks an event that is not relayed, as with `RawGraphResponse`.
QString relayedName(SocialLogin::Event event)
{
    switch (event) {
    case SocialLogin::Event::LoggedIn:
        return FacebookService::LOGIN;
    case SocialLogin::Event::LoggedOut:
        return FacebookService::LOGOUT;
    case SocialLogin::Event::LoginCancelled:
    case SocialLogin::Event::LoginFailed:
        return FacebookService::LOGIN_FAILED;
    case SocialLogin::Event::GraphRequestFailed:
        return FacebookService::REQUEST_FAILED;
    case SocialLogin::Event::RawGraphResponse:
        break;
    }
    return {};
}

} // namespace

void FacebookService::initialize(const QString& appId, const QString& permissions)
{
    current()._permissions = permissions;
    SocialLogin& extension = Platform::socialLogin();
    if (!extension.isSupported())
        return;
    if (extension.isFacebookSupported())
        extension.initializeFacebook(appId);
    // Meant to run once: a second call would add a second connection, and an event would then be
    // relayed twice.
    connect(&extension, &SocialLogin::reported, &current(), [](SocialLogin::Event event) {
        if (const QString name = relayedName(event); !name.isEmpty())
            emit current().relayed(name);
    });
}

void FacebookService::login()
{
    if (Platform::socialLogin().isSupported())
        Platform::socialLogin().authenticate(current()._permissions);
}

bool FacebookService::isAuthenticated()
{
    return Platform::socialLogin().isSupported() && Platform::socialLogin().isAuthenticated();
}

// Empty unless the user is logged in, so a caller can ask without checking first.
QString FacebookService::accessToken()
{
    return isAuthenticated() ? Platform::socialLogin().accessToken() : QString();
}
