/*
 * Pictures the profile screens for a local friend, a pending one and a traveller, and the form for
 * becoming a friend. The account signed in at the start of a test decides what the screens opened
 * by name show.
 */
#include "support/Journey.h"

TEST_F(Screenshots, ProfileOfALocalFriend)
{
    const auto shootTab = [this](const char* tab, const QString& name) {
        app->tap(Target(tab).withRole(QAccessible::PageTab));
        app->advance(1s);
        app->screenshot("profile-friend-" + name);
    };
    app->signInAs(demo::FRIEND);
    app->open("myprofile");
    shootTab("PROFILE", "view");
    app->reveal("LOGOUT");
    app->screenshot("profile-friend-view-end");
    shootTab("ABOUT", "about");
    shootTab("REVIEWS", "reviews");
    shootTab("TIPS/TRAPS", "tips");

    // From here the same tabs are pictured in edit mode. PROFILE comes last because "German" is
    // then revealed on it.
    app->tap("EDIT");
    shootTab("ABOUT", "edit-about");
    shootTab("PROFILE", "edit");
    app->reveal("German");
    app->screenshot("profile-friend-edit-boxes");

    app->open("myFriendProfile");
    app->advance(1s);
    app->screenshot("profile-summary");
}

TEST_F(Screenshots, ProfileOfAPendingLocalFriend)
{
    app->signInAs(demo::PENDING);
    app->open("myprofile");
    app->advance(1s);
    app->screenshot("profile-pending");
    app->tap("Profile completion");
    app->screenshot("profile-pending-missing");
}

TEST_F(Screenshots, ProfileOfATraveller)
{
    app->signInAs(demo::TRAVELLER);
    // "aboutme" has to stay last, since "Interests" is tapped on the screen the loop leaves open.
    for (const QString screen : {"myprofile", "aboutus", "contactus", "siteswelike", "aboutme"}) {
        app->open(screen);
        app->advance(1s);
        app->screenshot("profile-" + screen);
    }
    app->tap("Interests");
    app->screenshot("profile-aboutme-list");
}

TEST_F(Screenshots, ProfileApplication)
{
    app->signInAs(demo::TRAVELLER);
    app->open("becomeFriend");
    int page = 0;
    // Scrolls by control instead of by distance, so each picture holds the named control even when
    // the layout shifts.
    for (const char* control : {"CREATE YOUR PROFILE", "Japanese", "Terms of use"}) {
        app->reveal(control);
        app->advance(1s);
        app->screenshot(QString("profile-application-%1").arg(++page));
    }
}
