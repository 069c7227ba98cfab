/*
 * Drives the app's Facebook sign-in through the fake social login of the test platform, once with
 * support for it and once without.
 */
#include "platform/desktop/SandboxExtensions.h"
#include "support/SessionTest.h"

namespace {

using SocialSignIn = SessionTest;

TEST_F(SocialSignIn, RelaysTheExtensionsEvents)
{
    QStringList relayed;
    QObject::connect(&FacebookService::dispatcher(), &FacebookService::relayed, &owner,
                     [&](const QString& event) { relayed << event; });
    FacebookService::initialize("123");
    FacebookService::login();
    EXPECT_EQ(fake::socialLogin().appId, "123");
    EXPECT_EQ(fake::socialLogin().permissionRequests, QStringList{"public_profile"});

    using enum SocialLogin::Event;
    for (const auto event :
         {LoggedIn, LoggedOut, LoginCancelled, LoginFailed, RawGraphResponse, GraphRequestFailed})
        emit fake::socialLogin().reported(event);
    // Six events go in and five strings come out: a cancelled and a failed login both become
    // "loginFailed", and RawGraphResponse is passed over.
    EXPECT_EQ(relayed, (QStringList{"login", "logout", "loginFailed", "loginFailed", "requestFailed"}));
}

TEST_F(SocialSignIn, IsInertWithoutTheExtension)
{
    fake::socialLogin().supported = false;
    // With a token the fake calls itself authenticated, so the false expected below has to come
    // from the missing support.
    fake::socialLogin().token = "stale";
    FacebookService::initialize("123");
    FacebookService::login();
    EXPECT_TRUE(fake::socialLogin().permissionRequests.isEmpty());
    EXPECT_FALSE(FacebookService::isAuthenticated());
    EXPECT_FALSE(SandboxSocialLogin("").isSupported());
}

} // namespace
