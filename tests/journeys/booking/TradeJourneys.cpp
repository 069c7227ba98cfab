// A booking from the explore screen to the Local Friend's answer, with both people taking turns on one
// device.
#include "support/Paying.h"

namespace {

using namespace paying;

/// Has no trips, and no phone or occupation on record.
constexpr demo::Account GUEST = demo::SOCIAL;
constexpr demo::Account HOST = demo::FRIEND;
const QString BOOKINGS_BADGE = "MY BOOKINGS needs attention";

class Trade : public Journey
{
protected:
    // Bookings left waiting would show the badge too early, and keep an ACCEPT or DECLINE on the
    // list after answerAsHost() has tapped one.
    Trade()
    {
        // Until the guest books, nothing waits for the host.
        for (const demo::Booking& waiting : {demo::NEW_TRIP, demo::NEW_PAYPAL_BOOKING})
            backend.call(HOST.email, "GET", QString("%1/cancel").arg(waiting.id));
    }

    // Both people use the same backend, so what one has done is there for the other after the
    // change.
    void switchTo(const demo::Account& account)
    {
        app->open("login");
        app->signInByEmail(account.email);
        app->arriveAt("discover");
    }

    // Needs the explore screen of a traveller, as a Local Friend has no Search there.
    void openHostsProfile()
    {
        app->tapTo("Search", "citiessearch");
        // The empty name matches whatever the field is called, so the role alone picks it out.
        app->type(Target::containing("").withRole(QAccessible::EditableText), "paulo");
        app->advance(2s);
        app->tapTo("São Paulo", "city");
        app->advance(3s);
        app->tapTo("MARINA", "friend");
    }

    /// A morning and a full day at 150 dollars a day; ends on the payment screen.
    void bookTwoDays()
    {
        switchTo(GUEST);
        openHostsProfile();
        app->tapTo("BOOK NOW", "checkout");
        pickDate(*app, 0, 2);
        app->tap("Add Extra Day");
        pickDate(*app, 1, 3);
        app->tap(Target("Full day").nth(1));
        // The morning is 99 dollars, split into 29.7 and 69.3, which round up to 30 and 70. The
        // full day adds 45 and 105.
        EXPECT_EQ(app->texts().filter("US$"), (QStringList{"US$75.00", "US$175.00"}));
        app->type("Phone*", "+1 555 0199");
        app->type("Occupation*", "Pilot");
        app->tap("I agree");
        app->tapTo("CHECK OUT", "payment");
        EXPECT_TRUE(app->has("US$ 75"));
    }

    void payByCard()
    {
        fillInCard(*app);
        app->tapTo("PAY", "confirmation");
        app->tapTo("CONTINUE", "upcomingVisitors");
        // A paid trip waits for the host's answer as NEW and offers no second payment.
        EXPECT_TRUE(app->has("NEW"));
        EXPECT_FALSE(app->has("PAY") || app->has("Back"));
    }

    void answerAsHost(const char* answer)
    {
        switchTo(HOST);
        app->openMenu();
        EXPECT_TRUE(app->has(BOOKINGS_BADGE));
        app->tapTo("MY BOOKINGS", "bookingsList");
        EXPECT_TRUE(app->sees("SAM RIVERA"));
        app->tap(answer);
        // Once answered, the booking no longer offers the button; this holds because no other
        // booking is waiting.
        EXPECT_FALSE(app->has(answer));
    }

    void expectGuestToSee(const QString& status, bool seesPhone)
    {
        switchTo(GUEST);
        app->chooseInMenu("MY TRIPS", "upcomingVisitors");
        EXPECT_TRUE(app->has(status));
        app->chooseInMenu("EXPLORE CITIES", "discover");
        openHostsProfile();
        // The host's phone number appears on the profile once the booking is accepted, and stays
        // hidden after a refusal.
        EXPECT_EQ(app->sees(HOST.phone), seesPhone);
    }
};

TEST_F(Trade, TwoDaysAreBookedPaidAndAccepted)
{
    switchTo(HOST);
    app->openMenu();
    EXPECT_FALSE(app->has(BOOKINGS_BADGE));

    bookTwoDays();
    payByCard();
    answerAsHost("ACCEPT");
    expectGuestToSee("PAID", true);
}

TEST_F(Trade, ADeclinedBookingRevealsNoPhone)
{
    bookTwoDays();
    payByCard();
    answerAsHost("DECLINE");
    expectGuestToSee("CANCELLED", false);
}

TEST_F(Trade, AfterADeclinedCardTheTripIsPaidLater)
{
    bookTwoDays();
    fillInCard(*app, demo::DECLINED_CARD);
    app->tap("PAY");
    EXPECT_TRUE(app->takeAlert().startsWith("Ups! We can't process your payment."));

    // The booking outlives the app: it is on the backend, and the trip list offers to pay it.
    restart();
    switchTo(GUEST);
    app->chooseInMenu("MY TRIPS", "upcomingVisitors");
    EXPECT_TRUE(app->has("UNFINISHED"));
    app->tapTo("PAY", "payment");
    EXPECT_TRUE(app->has("Booking with Marina Duarte"));
    // The exact fee is 29.7 + 45 = 74.7. Check-out rounded it up to 75, the trip cuts it to 74.
    EXPECT_TRUE(app->has("US$ 74")) << "a trip rounds its hold fee down";
    payByCard();
}

} // namespace
