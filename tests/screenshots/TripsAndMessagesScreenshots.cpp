/*
 * Pictures trips, bookings and messages as different accounts see them, filled and empty. Opening
 * "login" between two accounts lets one test sign in again without a restart.
 */
#include "support/Journey.h"

TEST_F(Screenshots, TripsAndBookings)
{
    app->signInAs(demo::TRAVELLER);
    app->open("upcomingVisitors");
    app->screenshot("trips");
    app->open("history");
    app->screenshot("trips-history");

    app->open("login");
    app->signInAs(demo::FRIEND);
    app->open("bookingsList");
    app->screenshot("bookings");
    app->open("upcomingVisitors");
    app->screenshot("trips-empty");
    // Replaces the reply only after the filled list has been pictured; opening the screen again
    // then shows it without bookings.
    backend.answer({"GET", "/bookings$"}, R"({"bookings": []})");
    app->open("bookingsList");
    app->screenshot("bookings-empty");
}

TEST_F(Screenshots, Messages)
{
    app->signInAs(demo::TRAVELLER);
    app->open("notifications");
    app->advance(2s);
    app->screenshot("messages-board");
    app->tapTo("MARINA DUARTE", "messages");
    app->type("Send a Message", "Is the market open on Sundays?");
    app->advance(2s);
    app->screenshot("messages-traveller");

    app->open("login");
    app->signInAs(demo::FRIEND);
    app->open("notifications");
    app->tapTo("LUKAS BRANDT", "messages");
    app->advance(2s);
    app->screenshot("messages-local-friend");

    app->open("login");
    // This account's message board is the one pictured empty.
    app->signInAs(demo::SOCIAL);
    app->open("notifications");
    app->screenshot("messages-board-empty");
}
