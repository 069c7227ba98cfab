/*
 * Checks the lists of trips and bookings: their order and titles, payment, conversations and the
 * answers to a booking. Most tests either serve their own records in place of the demo ones or
 * break chosen requests, then open "upcomingVisitors" as the traveller or "bookingsList" as the
 * Local Friend. What the app did is read from its texts, from the user's flags and from the
 * requests that reached the backend. Stalled answers hold the app in the middle of a request, so
 * that further taps can be tried there.
 */
#include "support/Journey.h"

#include "languages/Messages.h"
#include "screens/booking/trips/TripsScreen.h"

#include <QJsonDocument>

using testing::ElementsAre;

namespace {

class Trips : public Journey
{
protected:
    // The same party stands as friend and as user, so the record shows "Party 7" for id 7
    // whichever side is signed in. The city's name is its id too.
    static QJsonObject booking(int id, const QString& city, const QString& state = "paid")
    {
        const QJsonObject party{{"id", demo::FRIEND.friendId}, {"name", QString("Party %1").arg(id)}};
        return {{"id", id},
                {"state", state},
                {"city", QJsonObject{{"id", city}, {"name", city}}},
                {"friend", party},
                {"user", party}};
    }

    // Has to run before the screen is opened, as the list is asked for then.
    void serve(const QJsonArray& bookings)
    {
        backend.answer({"GET", "/bookings$"}, QJsonDocument(QJsonObject{{"bookings", bookings}}).toJson());
    }

    void openAs(const demo::Account& account, const QString& screen)
    {
        app->signInAs(account);
        app->open(screen);
    }

    // Keeps the texts that begin with PARTY or are exactly A or B, in the order shown. Tests that
    // use it must therefore name their cities A or B.
    QStringList titlesAndParties() { return app->texts().filter(QRegularExpression("^(PARTY|[AB]$)")); }

    qsizetype greetings() { return backend.requests("POST", "/messages$").size(); }
};

} // namespace

TEST_F(Trips, KeepTheServersOrderWithATitleWhereTheCityChanges)
{
    // Bookings 1 and 4 share one title. Booking 2 gets a second "A", because B stands between:
    // cities aren't gathered.
    serve({booking(1, "A"), booking(4, "A"), booking(3, "B"), booking(2, "A")});
    openAs(demo::TRAVELLER, "upcomingVisitors");
    EXPECT_THAT(titlesAndParties(), ElementsAre("A", "PARTY 1", "PARTY 4", "B", "PARTY 3", "A", "PARTY 2"));
    EXPECT_FALSE(app->has("PAY"));
}

TEST_F(Trips, BookingsAreSortedByIdAsANumber)
{
    // The highest id comes first: 100, 10, 9. Sorted as text, 9 would have come before 100.
    serve({booking(9, "A"), booking(100, "B"), booking(10, "A")});
    openAs(demo::FRIEND, "bookingsList");
    EXPECT_THAT(titlesAndParties(), ElementsAre("B", "PARTY 100", "A", "PARTY 10", "PARTY 9"));
}

TEST_F(Trips, OnlyAnAnswerSaysThatThereAreNone)
{
    app->signInAs(demo::FRIEND);
    for (const auto& [screen, text] :
         {std::pair{"upcomingVisitors", "Hello Traveler!"}, {"bookingsList", "No bookings yet?"}}) {
        backend.fail({"GET", "/bookings$"});
        app->open(screen);
        EXPECT_FALSE(app->sees(text));
        EXPECT_EQ(app->spinner(), std::nullopt);
        // Neither a failed load nor, by the second round, an empty list of visits takes the flag
        // away.
        EXPECT_TRUE(user().hasPendingBookings);

        // Another screen in between makes the next opening load the list again.
        app->open("history");
        EXPECT_TRUE(app->sees("MY HISTORY"));
        serve({});
        app->open(screen);
        EXPECT_TRUE(app->sees(text));
    }
}

TEST_F(Trips, PayHandsOverTheFeeRoundedDown)
{
    app->signInAs(demo::TRAVELLER);
    // The figures fit three tenths of the value: 99.99 gives 29.997 and so 29. A value written as
    // text counts as a number, and a missing one gives 0.
    for (const auto& [value, fee] :
         {std::pair<QJsonValue, double>{99.99, 29}, {"100.0", 30}, {QJsonValue(), 0}}) {
        QJsonObject trip = booking(7, "A", "unfinished");
        trip["value"] = value;
        serve({trip});
        app->open("upcomingVisitors");
        BookingVO handed;
        // Connected before the tap, since the booking is handed over while the screen changes.
        QObject::connect(&app->screenAs<TripsScreen>(), &Screen::dataSent,
                         [&](const ScreenData& data) { handed = std::get<BookingVO>(data); });
        app->tapTo("PAY", "payment");
        EXPECT_EQ(handed.id, "7");
        EXPECT_EQ(handed.feePayPal, fee);
    }
}

TEST_F(Trips, AHandedBookingStandsInForItsRecord)
{
    app->signInAs(demo::TRAVELLER);
    // Holds back the first list only, so the screen already has the handed booking when the
    // server's records arrive.
    backend.stall({"GET", "/bookings$", 1});
    app->open("upcomingVisitors", BookingVO(booking(demo::PAID_TRIP.id, "A")));
    backend.release();
    app->settle();
    // The handed party is shown in place of the server's BEATRIZ for the same id, while the other
    // records come from the list.
    EXPECT_TRUE(app->sees("PARTY 503"));
    EXPECT_FALSE(app->sees("BEATRIZ"));
    EXPECT_TRUE(app->sees("THIAGO"));
}

TEST_F(Trips, APaidTripLosesItsBadge)
{
    app->signInAs(demo::TRAVELLER);
    ASSERT_TRUE(user().hasUnfinishedTrip());
    serve({booking(demo::UNFINISHED_TRIP.id, "A", "new")});
    app->open("upcomingVisitors");
    // Loading the list is enough to renew the flag; nothing was tapped.
    EXPECT_FALSE(user().hasUnfinishedTrip());
}

TEST_F(Trips, AConversationIsStartedOnceWithTheFullFriendRecord)
{
    app->signInAs(demo::TRAVELLER);
    // The greeting needs the friend's full record, so this failure ends the attempt with an alert.
    backend.fail({"GET", R"(/friends/\d+$)"});
    app->open("upcomingVisitors");
    app->tap("SEND MESSAGE");
    EXPECT_EQ(app->takeAlert(), Messages::ConnectionError);
    backend.clearFaults();

    // Now the record loads and the greeting itself fails, once. The next tap must be able to try
    // again.
    backend.fail({"POST", "/messages$", 1});
    app->tap("SEND MESSAGE");
    EXPECT_EQ(app->takeAlert(), Messages::ConnectionError);

    backend.clearRequests();
    backend.stall({"POST", "/messages$"});
    // Three taps fall into the time of one held request, the last on another part of the trip.
    // Together they may send one greeting.
    app->tap("SEND MESSAGE");
    app->tap("SEND MESSAGE");
    app->tap("THIAGO MOREIRA");
    backend.release();
    app->settle();
    app->arriveAt("messages");
    EXPECT_TRUE(app->sees(Messages::DefaultMessage));

    app->backTo("upcomingVisitors");
    // The conversation exists by now, so this way in opens it without a second greeting.
    app->tapTo("São Paulo", "messages");
    EXPECT_EQ(greetings(), 1);
    app->tapTo("BOOK NOW", "checkout");
    EXPECT_TRUE(app->sees("US$"));
    EXPECT_EQ(user().city_tt, "São Paulo");
}

TEST_F(Trips, AFingerThatMovesSendsNoMessage)
{
    openAs(demo::TRAVELLER, "upcomingVisitors");
    const QPointF button = app->pointOn("SEND MESSAGE");
    app->press(button);
    // The finger ends exactly where it began, yet the 6 units of movement in between have already
    // cost it the tap.
    app->move(button + QPointF(6, 0));
    app->move(button);
    app->release();
    EXPECT_EQ(app->screen(), "upcomingVisitors");
    EXPECT_EQ(greetings(), 0);
}

TEST_F(Trips, ALocalFriendFindsOrStartsTheConversation)
{
    openAs(demo::FRIEND, "bookingsList");
    app->tapTo("Message LUKAS BRANDT", "messages");
    EXPECT_TRUE(app->sees("Lukas Brandt"));
    EXPECT_FALSE(app->has("BOOK NOW"));
    EXPECT_EQ(greetings(), 0);

    app->backTo("bookingsList");
    // This guest has no conversation yet, so the tap sends a greeting that names both sides by id.
    app->tapTo("YUKI TANAKA", "messages");
    ASSERT_EQ(greetings(), 1);
    const Json sent = backend.requests("POST", "/messages$").first().json();
    EXPECT_EQ(sent["user_id"].integer(), demo::PAID_GUEST.userId);
    EXPECT_EQ(sent["friend_id"].integer(), demo::FRIEND.friendId);
}

TEST_F(Trips, BookingsAreAcceptedByTheRoadTheyWerePaidOn)
{
    openAs(demo::FRIEND, "bookingsList");
    app->tap("ACCEPT");
    // The first answer goes to booking 507 by the PayPal path, the next to 506 by the plain
    // payments path. The flag falls only when no booking is left to accept.
    EXPECT_EQ(backend.requests("GET", "^/en/bookings/507/paypal_payments/907/complete$").size(), 1);
    EXPECT_TRUE(user().hasPendingBookings);

    app->tap("ACCEPT");
    EXPECT_EQ(backend.requests("GET", "/506/payments/906/complete$").size(), 1);
    EXPECT_FALSE(app->has("ACCEPT"));
    EXPECT_EQ(app->findAll("PAID").size(), 3);
    EXPECT_FALSE(user().hasPendingBookings);
}

TEST_F(Trips, AnAnswerIsSentOnceAndCanBeTriedAgain)
{
    openAs(demo::FRIEND, "bookingsList");
    backend.fail({"GET", "/cancel$", 1});
    app->tap("DECLINE");
    EXPECT_TRUE(app->sees("Ups! Changes could not be saved, try again."));
    EXPECT_EQ(app->findAll("DECLINE").size(), 2);

    // While a city's pages load there is no spinner to keep the finger off.
    NativeDialogs::holdBlock(SpinnerBlock::CITY_PAGING);
    backend.clearRequests();
    backend.stall({"GET", "/cancel$"});
    // The third tap tries the opposite answer. While the first is held, it must not get through
    // either.
    for (const char* button : {"DECLINE", "DECLINE", "ACCEPT"})
        app->tap(button);
    backend.release();
    app->settle();
    EXPECT_EQ(backend.requests("GET", "/(cancel|complete)$").size(), 1);
    EXPECT_EQ(app->findAll("DECLINE").size(), 1);
    EXPECT_EQ(app->findAll("CANCELLED").size(), 2);
}

TEST_F(Trips, BrokenRecordsShowSafelyAndSendNothing)
{
    app->signInAs(demo::FRIEND);
    // The third entry has a friend with a name but no id; the last is new but has no payments.
    // Both are shown, and their buttons find nothing to send a request with.
    backend.answer({"GET", "/bookings$"},
                   R"({"bookings": [null, 5, {"state": "odd", "friend": {"name": "none"}},
        {"id": 1, "state": "new", "payments": [], "dates": 3, "city": null, "user": []}]})");
    app->open("upcomingVisitors");
    EXPECT_TRUE(app->sees("NONE (tap for availability)"));
    backend.clearRequests();
    app->tap("SEND MESSAGE");
    EXPECT_EQ(app->takeAlert(), Messages::ConnectionError);
    EXPECT_THAT(backend.requests(), testing::IsEmpty());

    app->open("bookingsList");
    backend.clearRequests();
    app->tap("ACCEPT");
    EXPECT_THAT(backend.requests(), testing::IsEmpty());
}
