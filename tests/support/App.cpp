/*
 * Runs the app on fake platform parts and steers it by touches, keys and the virtual clock. Most
 * steps end in a check of the screen that shows, and settling alternates between the backend's
 * requests and the interface until neither has work left.
 */
#include "support/App.h"

#include "kit/navigation/ScreenNavigator.h"

#include <gtest/gtest.h>

App::App(const TestBackend* backend, PlatformParts parts)
    : RunningApp{{std::move(parts), QDir(SOLK_BINARY_DIR "/bin/assets")}},
      UiDriver(preloader.window(), fake::clock()), _backend(backend)
{
    // A virtual call from a constructor doesn't reach an override in a derived class; the
    // qualified name makes that plain.
    App::settle();
}

void App::settle()
{
    // Laying a view out may start a request, and a reply may change the layout.
    do {
        // Both waits repeat because either can make work for the other. A recorded test failure
        // also ends the loop, which could otherwise go on for an app that never turns quiet.
        awaitQuietApp(_backend);
        UiDriver::settle();
    } while (!isAppQuiet(_backend) && !testing::Test::HasFailure());
}

void App::arriveAt(const QString& id)
{
    if (screen() != id)
        throw std::runtime_error(
            qPrintable("Expected \"" + id + "\", but \"" + screen() + "\" shows: " + texts().join(" | ")));
    // Only a running slide costs virtual time, so arriving at a screen that already rests leaves
    // the clock alone.
    if (Main::instance().isSliding())
        advance(ScreenNavigator::SLIDE_DURATION);
}

void App::tapTo(const Target& target, const QString& id)
{
    tap(target);
    arriveAt(id);
}

void App::backTo(const QString& id)
{
    key(Qt::Key_Back);
    arriveAt(id);
}

void App::open(const QString& id, const ScreenData& data)
{
    Main::instance().gotoScreen(id, data);
    settle();
    arriveAt(id);
}

void App::openMenu()
{
    tap("Menu");
    advance(300ms);
}

void App::chooseInMenu(const QString& row, const QString& id)
{
    openMenu();
    tapTo(Target(row).withRole(QAccessible::ListItem), id);
}

void App::skipSignIn()
{
    awaitStartScreen();
    tapTo("Skip", Main::DISCOVER);
}

void App::signInAs(const demo::Account& account)
{
    UserProfile::user().login(account.email, demo::PASSWORD, {});
    settle();
    if (UserProfile::user().isSigningIn())
        advance(SignInChain::POSITION_WAIT);
    // A failed ASSERT leaves only this function; the calling test goes on unless it checks for the
    // failure itself.
    ASSERT_TRUE(UserProfile::user().isSignedIn()) << account.email;
    Main::instance().onLoginSuccess();
    open(Main::DISCOVER);
}

void App::signInByEmail(const QString& email, const QString& password, bool remember)
{
    awaitStartScreen();
    tapTo("Sign in using email", Main::LOGINEMAIL);
    type("Email", email);
    type("Password", password);
    if (remember)
        tap("Remember me");
    tap("SIGN IN");
}

void App::awaitStartScreen()
{
    arriveAt(Main::LOGIN);
    advance(2s);
}

QString App::takeAlert()
{
    if (!dialogs().isAlertVisible())
        advance(NativeDialogs::ALERT_DELAY);
    // Taken before the tap on "OK", so the result doesn't depend on what the dialog keeps once it
    // is dismissed.
    QString message = dialogs().alertMessage();
    if (dialogs().isAlertVisible())
        tap("OK");
    return message;
}

std::optional<QString> App::spinner()
{
    return dialogs().isSpinnerVisible() ? std::optional(dialogs().spinnerText()) : std::nullopt;
}

void App::pushMessage(const demo::Account& traveller, const demo::Account& localFriend)
{
    const QJsonObject parties{{"user_id", traveller.userId}, {"friend_id", localFriend.friendId}};
    emit fake::push().notified({{"type", "message"}, {"params", parties}});
    settle();
}
