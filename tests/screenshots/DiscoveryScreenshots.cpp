/*
 * Walks first a visitor and then a signed-in traveller from the city search to a city, and from
 * there to its filter or to friends' profiles and a review, taking pictures on the way. The steps
 * build on each other: tapTo names the screen it has to arrive at and backTo returns to one opened
 * before, so a step that is moved or left out strands the ones after it.
 */
#include "support/Journey.h"

TEST_F(Screenshots, DiscoveryCities)
{
    app->skipSignIn();
    app->advance(4s);
    app->screenshot("discovery-explore");

    app->tapTo("Search", "citiessearch");
    // Typed without the tilde, yet the next tap expects "São Paulo" to be on offer.
    app->type("Search for a city", "sao");
    app->advance(1s);
    app->screenshot("discovery-search");

    app->tapTo("São Paulo", "city");
    app->advance(4s);
    app->screenshot("discovery-city");

    app->tapTo("FILTERS", "filter");
    app->tap("English");
    app->tap("Gastronomy");
    app->screenshot("discovery-filter");
    app->reveal("Turkish");
    app->screenshot("discovery-filter-end");

    app->backTo("city");
    app->backTo("citiessearch");
    app->advance(1s);
    app->tapTo("São Gonçalo do Rio das Pedras", "city");
    app->screenshot("discovery-city-empty");
}

TEST_F(Screenshots, DiscoveryProfileAndReview)
{
    const auto shoot = [this](const char* tab, const QString& name) {
        app->tap(Target(tab).withRole(QAccessible::PageTab));
        app->screenshot("discovery-" + name);
    };
    // Expects the city screen in front. The clock moves on before the card is looked for and again
    // on the profile, so shoot() can follow directly.
    const auto openProfile = [this](const char* card) {
        app->advance(4s);
        app->tapTo(card, "friend");
        app->advance(1s);
    };

    app->signInAs(demo::TRAVELLER);
    app->tapTo("Search", "citiessearch");
    app->type("Search for a city", "paulo");
    app->advance(1s);
    app->tapTo("São Paulo", "city");
    openProfile("BEATRIZ");
    shoot("PROFILE", "friend-booked");

    app->backTo("city");
    app->advance(1s);
    app->type("Search for a friend", "caio");
    openProfile("CAIO");
    shoot("REVIEWS", "friend-new");

    app->backTo("city");
    openProfile("MARINA");
    shoot("ABOUT", "friend-about");
    shoot("TIPS AND TRAPS", "friend-tips");
    shoot("REVIEWS", "friend-reviews");

    app->tapTo("LEAVE REVIEW", "review");
    app->advance(1s);
    app->tap("Star 4");
    app->type("Enter a review", "Marina showed us corners of the city that we would never have found alone.");
    app->screenshot("discovery-review");
    app->tapTo("RATE ME", "ratesu");
    app->screenshot("discovery-review-complete");
}
