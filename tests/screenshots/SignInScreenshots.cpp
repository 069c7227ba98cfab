/*
 * Pictures the ways into the app: signing in by hand and automatically, recovery, sign-up, and the
 * side menu before and after a sign-in.
 */
#include "support/Journey.h"
#include "support/Pictures.h"

#include "sandbox/pictures/Pictures.h"

TEST_F(Screenshots, SignIn)
{
    app->awaitStartScreen();
    app->screenshot("signin-start");

    app->tapTo("Sign in using email", "loginemail");
    app->type("Email", demo::TRAVELLER.email);
    app->type("Password", demo::PASSWORD);
    // Ticked before signing in, because the restart below relies on the login being remembered.
    app->tap("Remember me");
    app->screenshot("signin-email");
    app->tap("SIGN IN");

    // Holding back the reply keeps the loading screen up long enough for its picture; it has to be
    // set before restart() sends the request.
    backend.stall({"POST", "/sessions/create"});
    restart();
    app->awaitStartScreen();
    app->arriveAt("loadingsolk");
    app->screenshot("signin-automatic");
}

TEST_F(Screenshots, SignUpAndRecovery)
{
    app->open("recover");
    app->screenshot("signin-recover");

    app->open("signupone");
    app->screenshot("signin-signup-1");
    app->open("signuptwo");
    app->tap("Select from Gallery");
    fake::photoSource().pick(pictureFile(pictures::portrait(2)));
    app->settle();
    app->screenshot("signin-signup-2");
    app->drag({250, 500}, {250, 100});
    app->advance(1s);
    app->screenshot("signin-signup-2-end");
}

TEST_F(Screenshots, SideMenu)
{
    app->skipSignIn();
    app->advance(2s);
    app->openMenu();
    app->screenshot("menu-visitor");

    app->open("login");
    app->signInAs(demo::FRIEND);
    app->advance(2s);
    app->openMenu();
    app->screenshot("menu-local-friend");
}
