/*
 * Plays the ways into the app from the start screen: by email, remembered, through Facebook, as a
 * visitor and by signing up. A sign-in is a chain of requests, and the tests stall or fail single
 * links of it to see what the user is shown and what is left of the attempt. The backend, the
 * stored password and the app's user outlive a single step, so faults are cleared and the app
 * restarted where a case must not inherit from the one before. The menu's rows serve as proof of
 * who is signed in.
 */
#include "languages/Messages.h"
#include "model/PhotoAddresses.h"
#include "platform/desktop/SandboxExtensions.h"
#include "services/SOLKCommand.h"
#include "support/Journey.h"
#include "support/Pictures.h"

namespace {

class SigningIn : public Journey
{
protected:
    // Opens the menu, reads the accessible names of its rows from top to bottom and closes it
    // again. The empty text matches every label, so the role alone picks the rows. The wait lets
    // the menu slide away, or it could lie in the way of the next tap.
    QStringList menuRows()
    {
        app->openMenu();
        QStringList rows;
        for (const QQuickItem* row : app->findAll(Target::containing("").withRole(QAccessible::ListItem)))
            rows << scene::accessibleName(row);
        app->tap("Close menu");
        app->advance(300ms);
        return rows;
    }

    // Leaves the form filled in but not sent. The start screen must be showing or about to. The
    // password has six characters, the fewest that are accepted, and one of them is not ASCII, as
    // in the first name.
    void fillInSignUp(const QString& email)
    {
        app->awaitStartScreen();
        app->tapTo("New user", "signupone");
        app->type("First name", "Zoë");
        app->type("Last name", "de la Cruz");
        app->type("Email address", email);
        app->type("Password", "sécret");
    }

    // The order counts, because the lists are compared row by row.
    const QStringList travellerMenu{"EXPLORE CITIES", "MY MESSAGE BOARD",      "MY TRIPS", "TIPS & TRAPS",
                                    "MY PROFILE",     "BECOME A LOCAL FRIEND", "ABOUT US", "CONTACT US"};
};

TEST_F(SigningIn, TheStartScreenOffersItsWaysInAfterTwoSeconds)
{
    // The buttons are due at 2000 ms exactly: one millisecond earlier there are none.
    app->advance(1999ms);
    EXPECT_FALSE(app->has("Skip"));
    app->advance(1ms);
    EXPECT_TRUE(app->sees("Release Version 2.3.6"));
    EXPECT_TRUE(app->has(
        "By signing up or using this application I accept the general TERMS AND CONDITIONS & the SOLK "
        "privacy policy."));
    app->tapTo("Skip", "discover");
    EXPECT_EQ(menuRows(), (QStringList{"LOGIN", "EXPLORE CITIES", "MY TRIPS", "ABOUT US", "CONTACT US"}));
}

// All accounts pass through the same running app without a restart, so a row, badge or token left
// over from the account before would show.
TEST_F(SigningIn, EachRoleGetsItsMenuAndNothingOfTheUserBefore)
{
    const struct
    {
        demo::Account account;
        QStringList menu;
        QStringList badges;
    } cases[] = {
        {demo::TRAVELLER, travellerMenu, {"MY MESSAGE BOARD", "MY TRIPS"}},
        {demo::PENDING,
         {"EXPLORE CITIES", "MY MESSAGE BOARD", "MY TRIPS", "TIPS & TRAPS", "MY PROFILE", "ABOUT US",
          "CONTACT US"},
         {"MY PROFILE"}},
        {demo::FRIEND,
         {"EXPLORE CITIES", "MY MESSAGE BOARD", "MY TRIPS", "MY BOOKINGS", "TIPS & TRAPS", "MY PROFILE",
          "ABOUT US", "CONTACT US"},
         {"MY MESSAGE BOARD", "MY BOOKINGS"}},
        {demo::SOCIAL, travellerMenu, {}},
    };
    for (const auto& [account, menu, badges] : cases) {
        SCOPED_TRACE(account.email);
        app->signInByEmail(account.email);
        app->arriveAt("discover");
        // The mark outside the menu must appear exactly when at least one row has a badge.
        EXPECT_EQ(app->has("Needs attention"), !badges.isEmpty());
        EXPECT_EQ(menuRows(), menu);

        // `menuRows` has closed the menu again, and the badges are looked up with it open.
        app->openMenu();
        // Rows without a badge are checked too, so one too many fails like one too few.
        for (const QString& row : menu)
            EXPECT_EQ(app->has(row + " needs attention"), badges.contains(row)) << row;

        // Going to the login screen is what signs the user out, and the token must go with the
        // user.
        app->open("login");
        EXPECT_FALSE(user().isSignedIn());
        EXPECT_EQ(SOLKCommand::TOKEN, "");
    }
}

TEST_F(SigningIn, OneSpinnerCoversTheChainAndTheBackKeyWaitsForIt)
{
    // Holds a request that comes after the sign-in itself. The spinner must still be the one from
    // the beginning, and back must do nothing while it is up.
    backend.stall({"GET", "/bookings$"});
    app->signInByEmail(demo::TRAVELLER.email);
    EXPECT_EQ(app->spinner(), "Signing in...");
    app->key(Qt::Key_Back);
    EXPECT_EQ(app->screen(), "loginemail");

    backend.release();
    app->settle();
    app->arriveAt("discover");
    EXPECT_FALSE(app->spinner());
}

TEST_F(SigningIn, EachFailureHasItsAlertAndKeepsTheForm)
{
    // Shared by the rows that break the sign-in request itself, whereas the last row lets it
    // succeed and breaks the loading of the profile after it. Even then nobody may count as signed
    // in.
    const sandbox::Match signIn{"POST", "/sessions/create"};
    const struct
    {
        QString email, password;
        std::function<void()> fault;
        QString alert;
    } cases[] = {
        {"@example.com", "123456", [] {}, "Please, enter a valid email."},
        {"a@b", "12345", [] {}, "Password can not be empty or at least 6 characters"},
        {demo::TRAVELLER.email, "wrong password", [] {}, "Invalid email or password"},
        {demo::TRAVELLER.email, demo::PASSWORD, [&] { backend.drop(signIn); }, Messages::ConnectionError},
        {demo::TRAVELLER.email, demo::PASSWORD, [&] { backend.fail(signIn); }, "Invalid email or password"},
        {demo::TRAVELLER.email, demo::PASSWORD,
         [&] {
             backend.fail({"GET", "/users/1$"}, 500, "Down");
         },
         Messages::ConnectionError},
    };
    app->awaitStartScreen();
    app->tapTo("Sign in using email", "loginemail");
    // Ticked once for all the cases, so the check at the end shows that a failed attempt stores no
    // password.
    app->tap("Remember me");
    for (const auto& [email, password, fault, alert] : cases) {
        // Faults last until they are cleared, so that of the row before would otherwise hit this
        // one.
        backend.clearFaults();
        fault();
        app->type("Email", email);
        app->type("Password", password);
        app->tap("SIGN IN");
        EXPECT_FALSE(app->spinner());
        EXPECT_EQ(app->takeAlert(), alert);
        // Joins both fields to check in one go that neither was emptied by the failure.
        EXPECT_EQ(app->textOf("Email") + app->textOf("Password"), email + password);
        EXPECT_FALSE(user().isSignedIn());
    }
    EXPECT_EQ(storage.password, "");
}

TEST_F(SigningIn, ARememberedSignInSurvivesARestartAndAForgottenOneDoesNot)
{
    app->signInByEmail(demo::TRAVELLER.email, demo::PASSWORD, true);
    // The password is kept apart from the ordinary stores, and the dump of all of them must not
    // contain it.
    EXPECT_FALSE(QDebug::toString(storage.stores).contains(demo::PASSWORD));

    restart();
    app->awaitStartScreen();
    app->arriveAt("discover");
    EXPECT_EQ(menuRows(), travellerMenu);

    // Logging out forgets the password, unlike the mere sign-out on opening the login screen.
    user().logout();
    restart();
    app->awaitStartScreen();
    EXPECT_TRUE(app->has("Sign in using email"));
}

// Covers a password that the server refuses and one that is missing. Both must end at the buttons
// without an alert, since the user has not asked for anything yet.
TEST_F(SigningIn, AnAutomaticSignInThatCannotWorkLeadsToTheButtons)
{
    app->signInByEmail(demo::TRAVELLER.email, demo::PASSWORD, true);
    for (const QString password : {"changed elsewhere", ""}) {
        storage.password = password;
        backend.clearRequests();
        restart();
        app->awaitStartScreen();
        // The first wait leads up to the automatic attempt, the second gives it time to fail and
        // the buttons time to come back.
        app->awaitStartScreen();

        EXPECT_TRUE(app->has("Sign in using email"));
        EXPECT_EQ(app->takeAlert(), "");
        // A wrong password costs one request, a missing one must not be tried at all.
        EXPECT_EQ(backend.requests().size(), password.isEmpty() ? 0 : 1);
        app->tapTo("Sign in using email", "loginemail");
        EXPECT_EQ(app->textOf("Email"), demo::TRAVELLER.email);
    }
}

TEST_F(SigningIn, ThroughFacebook)
{
    restart([](PlatformParts& parts) {
        parts.socialLogin = std::make_unique<SandboxSocialLogin>(parts.settings.sandboxUrl);
    });
    app->awaitStartScreen();
    // Both faults strike once, at successive steps. The first tap fails at Facebook's side, the
    // second gets past it and is refused by the app's server, and the third goes through.
    backend.fail({"POST", "/social/authenticate", 1});
    backend.fail({"POST", "/facebook_sessions", 1}, 401, R"({"error":"Invalid email or password."})");
    for (const QString& alert : {Messages::ConnectionError, QString("Invalid email or password")}) {
        app->tap("Sign in with Facebook");
        EXPECT_EQ(app->takeAlert(), alert);
    }
    app->tapTo("Sign in with Facebook", "discover");
    EXPECT_EQ(user().email, demo::SOCIAL.email);
    EXPECT_EQ(menuRows(), travellerMenu);
}

// Skips once before Facebook has answered and once when the chain has got as far as the
// conversations. In both cases the late answers must not sign in a user who has already chosen to
// go on as a visitor.
TEST_F(SigningIn, SkippingAFacebookSignInHalfWayLeavesAVisitor)
{
    for (const sandbox::Match& slow :
         {sandbox::Match{"POST", "/social/authenticate"}, sandbox::Match{"GET", "/conversations"}}) {
        restart([](PlatformParts& parts) {
            parts.socialLogin = std::make_unique<SandboxSocialLogin>(parts.settings.sandboxUrl);
        });
        app->awaitStartScreen();
        backend.stall(slow);
        app->tap("Sign in with Facebook");
        app->tap("Skip");
        // The rule goes before the held request is let through, so that nothing later in the chain
        // is stalled again.
        backend.clearFaults();
        backend.release();
        app->settle();
        app->arriveAt("discover");
        EXPECT_FALSE(user().isSignedIn());
        EXPECT_EQ(SOLKCommand::TOKEN, "");
    }
}

TEST_F(SigningIn, ACityThatIsStillLoadingDoesNotLetTheSignUpBeSentTwice)
{
    app->skipSignIn();
    backend.stall({"GET", "/friends$"});
    app->open("city", user().tempCity.first());
    // Makes sure that the city is really still loading. Without it the test would prove nothing.
    ASSERT_EQ(backend.stalledCount(), 1);
    app->chooseInMenu("LOGIN", "login");

    fillInSignUp("zoe@example.com");
    backend.stall({"POST", "/registrations/create"});
    app->tap("SIGN ME UP!");
    EXPECT_EQ(app->spinner(), Messages::Register);
    // Return would send the form once more if the pending load of the city had left it open to
    // input during the registration.
    app->key(Qt::Key_Return);
    EXPECT_EQ(backend.requests("POST", "/registrations/create").size(), 1);
}

// A push message arrives in the middle of a sign-in and its friend never loads. It may neither put
// up a spinner nor change the screen, and the sign-in must still reach its end.
TEST_F(SigningIn, ANotificationThatLeadsNowhereDoesNotHoldItUp)
{
    backend.stall({"GET", "/conversations"});
    backend.stall({"GET", "/friends/101$"});
    app->signInByEmail(demo::TRAVELLER.email);
    // Clears both rules and sets only the friend's again, so that releasing lets the conversations
    // through while the friend stays out of reach.
    backend.clearFaults();
    backend.stall({"GET", "/friends/101$"});
    backend.release();
    app->pushMessage(demo::TRAVELLER, demo::FRIEND);
    EXPECT_FALSE(app->spinner());
    EXPECT_EQ(app->screen(), "loginemail");

    app->advance(60s);
    app->arriveAt("discover");
}

TEST_F(SigningIn, RecoveryToastsAndGoesBackAndSoDoesASwipe)
{
    app->awaitStartScreen();
    app->tapTo("Sign in using email", "loginemail");
    app->tapTo("Forgot your password?", "recover");
    app->type("Email", demo::TRAVELLER.email);
    backend.fail({"POST", "/password", 1});
    app->tap("SEND RESET PASSWORD EMAIL");
    EXPECT_EQ(app->takeAlert(), Messages::ConnectionError);
    app->tapTo("SEND RESET PASSWORD EMAIL", "loginemail");
    EXPECT_EQ(app->dialogs().toast(), Messages::RECOVER_PASSWORD);

    // Neither of these goes back: the first runs leftwards, and the second goes 150 to the right
    // but 250 down, so it counts as scrolling.
    app->swipe({400, 650}, {100, 650});
    app->swipe({100, 500}, {250, 750});
    EXPECT_EQ(app->screen(), "loginemail");
    const qreal buttonY = app->rectOf("SIGN IN").center().y();
    // Runs 300 to the right with no change of height, straight over the button. It must go back
    // without pressing SIGN IN, which would raise an alert.
    app->swipe({100, buttonY}, {400, buttonY});
    app->awaitStartScreen();
    EXPECT_EQ(app->takeAlert(), "") << "a swipe across a button is no tap on it";

    app->tapTo("New user", "signupone");
    // The mouse can do the same, and a drift of 10 over a width of 300 does no harm.
    app->mouseDrag({100, 60}, {400, 70});
    app->arriveAt("login");
}

TEST_F(SigningIn, SigningUpChecksItsFieldsAndMaySkipThePhoto)
{
    fillInSignUp(demo::TRAVELLER.email);
    // Only the server can know that the address is taken, so this alert comes from its answer.
    app->tap("SIGN ME UP!");
    EXPECT_EQ(app->takeAlert(), "Email is invalid or already taken.");

    app->type("Email address", "zoe@example.com");
    app->type("Last name", "");
    app->tap("SIGN ME UP!");
    EXPECT_EQ(app->takeAlert(), "Surname could not be empty");

    // The account is made and its sign-in fails; the second try must not make it again.
    app->type("Last name", "Cruz");
    backend.fail({"POST", "/sessions/create$", 1});
    app->tap("SIGN ME UP!");
    // Registering again would meet an address that is taken by now, and the journey would stop at
    // that alert instead of going on.
    app->tapTo("SIGN ME UP!", "signuptwo");
    app->tapTo("SIGN UP!", "discover");
    EXPECT_EQ(user().username, "Zoë Cruz");
    // No photo was chosen, so the account needs no later change.
    EXPECT_TRUE(backend.requests("PUT", "").isEmpty());
    EXPECT_EQ(menuRows(), travellerMenu);
}

/// A tablet held upright, whose stage is 500 by 666.
class OnATablet : public Journey
{
protected:
    OnATablet() : Journey({768, 1024}) {}
};

TEST_F(OnATablet, TheLastButtonOfTheSignUpScrollsClearOfTheFooter)
{
    app->open("signuptwo");
    app->tap("Select from Gallery");
    fake::photoSource().pick(pictureFile(plainPicture({1000, 500}, Qt::red)));
    app->settle();
    const Target selfie = "Take a Selfie now!";
    const qreal footerTop = scene::stageRect(app->find("SIGN UP!")->parentItem()).top();
    // Guards the premise: if the picked photo did not push the button below the footer's edge, the
    // checks after it would pass without testing anything.
    ASSERT_GT(app->rectOf(selfie).bottom(), footerTop)
        << "the photo no longer pushes the button out of sight";
    // The part of the button that can be seen must end where the footer begins.
    EXPECT_LE(scene::exposedRect(app->find(selfie)).bottom(), footerTop) << "it shows under the footer";

    app->drag({250, 500}, {250, 200});
    app->advance(1s); // for a page dragged past its end to spring back
    EXPECT_LE(app->rectOf(selfie).bottom(), footerTop);
    // The visible part equals the whole button, so nothing covers or cuts it after the scroll.
    EXPECT_EQ(scene::exposedRect(app->find(selfie)), app->rectOf(selfie));
}

TEST_F(SigningIn, SigningUpStoresThePhotoEvenAfterAFailedTry)
{
    fillInSignUp("zoe@example.com");
    app->tapTo("SIGN ME UP!", "signuptwo");
    app->tap("Take a Selfie now!");
    EXPECT_EQ(fake::photoSource().open, "camera");
    fake::photoSource().pick(pictureFile(plainPicture({1000, 500}, Qt::red)));
    app->settle();
    EXPECT_TRUE(app->has("Your photo"));

    // Fails the first upload only. The second try must use the photo already picked, since the
    // test does not pick one again.
    backend.fail({"POST", "/api$", 1});
    app->tap("SIGN UP!");
    EXPECT_EQ(app->spinner(), "Uploading Photo...");
    app->advance(1s);
    EXPECT_EQ(app->takeAlert(), "Ups! Slow connection. Please, try again.");

    app->tap("SIGN UP!");
    app->advance(1s);
    app->arriveAt("discover");
    EXPECT_EQ(user().image, Utils::getPhotoURL(user().id));
    const QImage stored = QImage::fromData(backend.respond({"GET", QUrl(user().image).path()}).body);
    // A photo of 1000 by 500 is stored as a square. Fitted whole it would be 768 by 384 with bands
    // of 192 above and below, so red at (5, 5) shows that the square is filled by cropping.
    EXPECT_EQ(stored.size(), QSize(768, 768));
    EXPECT_EQ(pureColorAt(stored, 5, 5), "#ff0000");
}

} // namespace
