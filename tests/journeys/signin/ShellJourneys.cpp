/*
 * Drives the app on a fake device through what lies around the screens: the guard, the back key,
 * the menu, slides that are interrupted, the start and the window's state. Time moves only when a
 * test advances it, so a key or tap can be placed at a chosen moment of a slide. Tests that need
 * another device restart the app and change its parts beforehand, because system and size are read
 * as the app starts.
 */
#include "shell/LaunchImage.h"
#include "support/Journey.h"

namespace {

using Shell = Journey;

// The cast is unchecked: the parts must hold a `FakeDevice`, as they do in these journeys.
FakeDevice& deviceOf(PlatformParts& parts)
{
    return static_cast<FakeDevice&>(*parts.device);
}

TEST_F(Shell, TheGuardTurnsAVisitorAwayAtOnce)
{
    app->skipSignIn();
    // Only requests from here on count, so the check below shows that the guard acts before the
    // trips are asked for.
    backend.clearRequests();
    app->openMenu();
    app->tap("MY TRIPS");
    EXPECT_EQ(app->screen(), "login");
    EXPECT_FALSE(Main::instance().isSliding());
    EXPECT_FALSE(Main::instance().isMenuOpen());
    EXPECT_TRUE(backend.requests("", "/bookings").isEmpty());
    app->backTo("login");

    for (const char* guarded :
         {"notifications", "messages", "history", "becomeFriend", "review", "myprofile"}) {
        // Each round starts from a screen open to visitors. Otherwise the login screen of the
        // round before would satisfy the check.
        app->open("discover");
        Main::instance().gotoScreen(guarded);
        EXPECT_EQ(app->screen(), "login") << guarded;
    }
}

// Escape works like the back key. On the login screen and, for a visitor, on the explore screen,
// back has nowhere to go and the screen stays.
TEST_F(Shell, BackTakesOnePressPerScreenAndNeverLeavesTheApp)
{
    app->awaitStartScreen();
    app->tapTo("Sign in using email", "loginemail");
    app->tapTo("Forgot your password?", "recover");
    app->backTo("loginemail");
    app->key(Qt::Key_Escape);
    app->arriveAt("login");
    app->backTo("login");
    app->skipSignIn();
    app->backTo("discover");
}

TEST_F(Shell, BackAndTheMenuDuringASlideDoNoHarm)
{
    app->awaitStartScreen();
    app->tapTo("Sign in using email", "loginemail");
    app->tap("Forgot your password?");
    app->advance(100ms);
    app->key(Qt::Key_Back);
    // The screen that is returned to counts as the current one at once, while the slide is still
    // running.
    EXPECT_EQ(app->screen(), "loginemail");
    app->advance(100ms);
    app->backTo("login");

    app->awaitStartScreen();
    app->tap("Skip");
    app->advance(250ms);
    // The explore screen is still sliding in: its menu button is out of the finger's reach.
    app->tap("Menu");
    EXPECT_FALSE(Main::instance().isMenuOpen());
    app->arriveAt("discover");
    app->openMenu();
    app->tap("LOGIN");
    app->advance(50ms);
    Main::instance().gotoScreen("discover");
    app->arriveAt("discover");
    // A slide that is turned round half-way must leave no offset behind.
    EXPECT_EQ(app->rectOf("Menu").x(), 0);
    EXPECT_FALSE(app->has("Solk")) << "the screens that were passed are gone";
}

TEST_F(Shell, AScreenThatWasLeftLeadsNowhere)
{
    app->signInByEmail(demo::TRAVELLER.email, demo::PASSWORD, true);
    restart();
    // The start screen waits two seconds, so 100 ms are left when the other screen is opened. The
    // remembered sign-in would come due during that slide and must not carry the user off.
    app->advance(1900ms);
    // The start screen's wait ends while it slides out.
    app->open("recover");
    app->advance(1s);
    EXPECT_EQ(app->screen(), "recover");
}

TEST_F(Shell, ARowOfTheMenuKeepsTheRememberedSignInFromStartingAfterASignOut)
{
    app->signInByEmail(demo::TRAVELLER.email, demo::PASSWORD, true);
    // Opening the login screen signs the user out, which is why the menu offers LOGIN below. The
    // stored password outlives this.
    app->open("login");
    app->open("discover");
    app->chooseInMenu("LOGIN", "login");
    app->awaitStartScreen();
    EXPECT_TRUE(app->has("Skip"));
    EXPECT_EQ(storage.password, demo::PASSWORD);
}

TEST_F(Shell, OnlyAHiddenWindowIsInTheBackground)
{
    app->window().hide();
    EXPECT_TRUE(fake::device().executesInBackground);
    app->window().show();
    EXPECT_FALSE(fake::device().executesInBackground);
}

TEST_F(Shell, AndroidFallsBackFromImmersiveToFullScreen)
{
    EXPECT_EQ(fake::device().displayState, Device::DisplayState::Normal);
    for (const bool granted : {true, false}) {
        // The display state is settled at the start, so each answer of the device needs a restart.
        restart([&](PlatformParts& parts) {
            deviceOf(parts).system = "Android Linux";
            deviceOf(parts).grantsImmersiveMode = granted;
        });
        EXPECT_EQ(fake::device().displayState,
                  granted ? Device::DisplayState::Immersive : Device::DisplayState::FullScreen);
    }
}

TEST_F(Shell, AnIPhoneShowsItsLaunchImageUprightUntilTheShellIsThere)
{
    // The device is held sideways, yet the image must be upright: turning stays locked until the
    // shell has replaced the image, 100 ms later at most.
    restart([](PlatformParts& parts) {
        deviceOf(parts).system = "Apple iOS";
        deviceOf(parts).size = {640, 960};
        deviceOf(parts).landscape = true;
    });
    EXPECT_EQ(app->find("Solk is starting")->property("sourceSize").toSize(), QSize(640, 960));
    EXPECT_FALSE(fake::device().autoOrientation);
    EXPECT_FALSE(fake::device().landscape);

    app->advance(100ms);
    EXPECT_FALSE(app->has("Solk is starting"));
    EXPECT_TRUE(fake::device().autoOrientation);
    EXPECT_EQ(app->screen(), "login");
}

// The tablet sizes choose their file by orientation, whereas the phone of 640 by 1136 gets the
// same one although it is held sideways. A size without a file of its own gets no image, and
// neither does Android, even at a size that iOS has an image for.
TEST(LaunchImages, FollowTheScreenOfAnIOSDevice)
{
    const struct
    {
        QString system;
        QSize size;
        bool landscape;
        QString file;
    } cases[] = {{"iOS", {1536, 2048}, true, "Default-Landscape@2x.png"},
                 {"iOS", {768, 1024}, false, "Default-Portrait.png"},
                 {"iOS", {640, 1136}, true, "Default-568h@2x.png"},
                 {"iOS", {320, 480}, false, "Default.png"},
                 {"iOS", {750, 1334}, false, ""},
                 {"Android", {640, 1136}, false, ""}};
    for (const auto& [system, size, landscape, file] : cases) {
        FakeDevice device;
        device.system = system;
        device.size = size;
        device.landscape = landscape;
        // Turns a missing image into an empty one, so that all the cases compare in the same way.
        EXPECT_EQ(LaunchImage::of(device).value_or(LaunchImage()).fileName, file);
    }
}

} // namespace
