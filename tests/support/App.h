// One run of the whole app on a test's sandbox, and what a person does with it beyond single touches.
#pragma once

#include "Main.h"
#include "Preloader.h"
#include "kit/dialogs/DrawnDialogs.h"
#include "support/FakePlatform.h"
#include "support/TestBackend.h"
#include "support/UiDriver.h"

/// Only there so that the app exists before its driver does.
struct RunningApp
{
    Preloader preloader;
};

class App : private RunningApp, public UiDriver
{
public:
    App(const TestBackend& backend, PlatformParts parts) : App(&backend, std::move(parts)) {}

    /// Also waits for every request that the sandbox doesn't hold back.
    void settle() override;

    /// The id of the screen that shows, or is sliding in.
    [[nodiscard]] static QString screen() { return Main::instance().activeScreenId(); }
    template <typename T>
    [[nodiscard]] static T& screenAs()
    {
        return dynamic_cast<T&>(*Main::instance().activeScreen());
    }

    /// Lets the slide to that screen end. When the app is going elsewhere the test fails and ends.
    void arriveAt(const QString& id);
    /// Taps the control and arrives.
    void tapTo(const Target& target, const QString& id);
    /// Presses the back key and arrives.
    void backTo(const QString& id);
    /// Jumps to a screen, for a test that isn't about the way there.
    void open(const QString& id, const ScreenData& data = {});

    void openMenu();
    /// Opens the side menu, taps the row and arrives.
    void chooseInMenu(const QString& row, const QString& id);

    // From the start screen to the explore screen.

    void skipSignIn();
    /// Past the forms; `signInByEmail` goes through them.
    void signInAs(const demo::Account& account);
    /// Doesn't wait for the outcome.
    void signInByEmail(const QString& email, const QString& password = demo::PASSWORD, bool remember = false);
    /// Lets the start screen's wait pass.
    void awaitStartScreen();

    /// Waits out the delay of an alert, taps its "OK" and gives its message; empty when none comes.
    QString takeAlert();
    [[nodiscard]] static DrawnDialogs& dialogs() { return dynamic_cast<DrawnDialogs&>(Platform::dialogs()); }
    /// The text of the spinner, if one shows.
    [[nodiscard]] static std::optional<QString> spinner();
    /// Delivers the push notification of a new message in that conversation.
    void pushMessage(const demo::Account& traveller, const demo::Account& localFriend);

protected:
    /// `backend` is null for a sandbox in another process.
    App(const TestBackend* backend, PlatformParts parts);

private:
    const TestBackend* _backend;
};
