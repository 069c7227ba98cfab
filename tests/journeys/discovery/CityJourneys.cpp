/*
 * Journeys through a city's screen: its feed of Local Friends, the search, the filter, the travel
 * dates and the button that books a friend at once. A test may first set what the sandbox backend
 * answers, then opens a city, moves the app's clock on and compares the cards on screen with names
 * worked out from the served records or from the lists in manager(). Cards come in slices of seven
 * over time, so the advance() between an action and its check is part of the test. Backend
 * answers, failures and stalls have to be in place before the screen that asks for them is opened.
 */
#include "journeys/discovery/Browsing.h"
#include "kit/ShownText.h"
#include "screens/booking/checkout/CheckoutScreen.h"
#include "screens/discovery/FriendSummary.h"
#include "support/HugeTexts.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const QString NOBODY = "We do not have any local friends in this city.";
constexpr auto BOOK_ANY = "BOOK FIRST AVAILABLE FRIEND";
constexpr auto SEARCH = "Search for a friend";
constexpr auto COOLDOWN = 4s;

// Sends records through the same FriendSummary::forCard that gives a card its name, so an expected
// list follows its rules on capitals and length instead of copying them.
QStringList cardNamesOf(const QList<Json>& records)
{
    QStringList names;
    for (const Json& record : records)
        names << FriendSummary::forCard(record).name;
    return names;
}

class City : public Browsing
{
protected:
    using Browsing::Browsing;

    /// Nine Local Friends, "F1" to "F9", each rated and priced higher than the one before.
    void serveNine()
    {
        QList<QJsonObject> records;
        for (int id = 1; id <= 9; ++id) {
            // Id 7 becomes "F7 Odd" with an average of 3.5 and a half-day fee of 70. The averages
            // run from 0.5 to 4.5 and the fees from 10 to 90, which the sorting and price checks
            // rely on. A card shows just the first word of the name.
            records << QJsonObject{{"id", id},
                                   {"name", QString("F%1 %2").arg(id).arg(id % 2 ? "Odd" : "Even")},
                                   {"average_review", id / 2.0},
                                   {"fees", QJsonObject{{"halfday", 10 * id}}}};
        }
        serveFriends(records);
    }

    // The first slice holds the first seven records served, best rated first. F8 and F9 have
    // higher ratings but belong to the next slice.
    const QStringList firstSeven{"F7", "F6", "F5", "F4", "F3", "F2", "F1"};
};

class CityOnATallPhone : public City
{
protected:
    // The extra height lets more cards into view at a time than the default size does, while the
    // slices still hold seven.
    CityOnATallPhone() : City({500, 1083}) {}
};

} // namespace

TEST_F(City, AVisitorFindsSaoPauloScrollsFiltersAndOpensAProfile)
{
    app->skipSignIn();
    app->tapTo("Search", "citiessearch");
    app->type("Search for a city", "sao");
    app->advance(PICTURE_WAIT);
    app->tapTo("São Paulo", "city");
    app->advance(SLICE_TIME);
    const QStringList firstCards = cardNames();
    ASSERT_EQ(firstCards.size(), 7);

    for (int slice = 0; slice < 8; ++slice) {
        scrollToEnd();
        // The lowest card is the one to watch: new cards are added below it and old ones are
        // dropped above it, and neither may shift it.
        const QString inView = cardNames().last();
        const QRectF before = app->rectOf(inView);
        app->advance(COOLDOWN);
        EXPECT_EQ(app->rectOf(inView), before) << "dropping cards must not move the view";
    }
    // Thirty cards at most exist at a time, so at the end of the feed they are the last thirty of
    // the loaded list.
    EXPECT_EQ(cardNames(), cardNamesOf(manager().friends.mid(demo::HOME_CITY_FRIENDS - 30)));

    app->tapTo("FILTERS", "filter");
    app->tap("French");
    app->tapTo("APPLY FILTERS", "city");
    app->advance(100ms + SLICE_TIME);
    EXPECT_TRUE(app->has("FRIENDS FOR YOU"));
    ASSERT_THAT(manager().filterLanguages, ElementsAre(ENUMS::Row{4, "French"}));
    // Without this check an empty result would let the comparison of cards below pass with two
    // empty lists.
    ASSERT_FALSE(manager().friendsFilter.isEmpty());
    EXPECT_EQ(cardNames(), cardNamesOf(manager().friendsFilter.mid(0, 7)));

    // A tap on the city's title drops the filter and brings back the unfiltered feed from its
    // first slice.
    app->tap("SÃO PAULO");
    app->advance(SLICE_TIME);
    EXPECT_TRUE(app->has("FILTERS"));
    EXPECT_EQ(cardNames(), firstCards);
    EXPECT_EQ(count(FRIEND_PAGES), 3) << "the return from the filter loads nothing";

    app->tapTo("MARINA", "friend");
    EXPECT_TRUE(app->sees("MARINA DUARTE"));
    for (const char* tab : {"PROFILE", "ABOUT", "REVIEWS", "TIPS AND TRAPS"})
        EXPECT_TRUE(app->has(Target(tab).withRole(QAccessible::PageTab))) << tab;
}

TEST_F(CityOnATallPhone, AScrollToTheEndTakesOneSliceInFourSeconds)
{
    openHomeCity();
    // A short scroll that stays clear of the end must not ask for a slice.
    app->wheel({250, 400}, -3);
    app->advance(SLICE_TIME);
    EXPECT_EQ(cardNames().size(), 7) << "far from the end";

    // The scrolls come at 0, 2.1 and 4.2 seconds. The second falls within the four seconds after
    // the first and is dropped, not queued, so the count stays at 14 until the third.
    for (const int expected : {14, 14, 21}) {
        scrollToEnd();
        app->advance(SLICE_TIME);
        EXPECT_EQ(cardNames().size(), expected);
    }
}

TEST_F(City, TheKeysAtTheEndAskForTheNextLocalFriendsAsTheWheelDoes)
{
    openHomeCity();
    app->key(Qt::Key_End, Qt::ControlModifier);
    app->advance(SLICE_TIME);
    ASSERT_EQ(cardNames().size(), 14);

    app->key(Qt::Key_End, Qt::ControlModifier);
    // The second key press came 2.1 seconds after the first. Even after four more seconds it has
    // brought nothing, so a request made too early is not kept for later.
    app->advance(COOLDOWN);
    ASSERT_EQ(cardNames().size(), 14) << "a slice at most every four seconds";
    const QString last = cardNames().last();
    const QRectF atTheEnd = app->rectOf(last);
    // The view is already at its end and cannot move, yet the key press itself must still ask for
    // the next slice.
    app->key(Qt::Key_PageDown);
    EXPECT_EQ(app->rectOf(last), atTheEnd);
    app->advance(SLICE_TIME);
    EXPECT_EQ(cardNames().size(), 21);
}

TEST_F(City, OnlyTheFirstSliceIsSortedByRating)
{
    serveNine();
    openHomeCity();
    // Five strokes with a second between them outlast the four-second limit, so the drags can
    // bring up the second slice.
    for (int stroke = 0; stroke < 5; ++stroke) {
        app->drag({250, 700}, {250, 200});
        app->advance(1s);
    }
    app->advance(SLICE_TIME);
    // F8 and F9 are rated best of all but follow in the order served, because sorting them in
    // would move cards already on screen.
    EXPECT_EQ(cardNames(), firstSeven + QStringList({"F8", "F9"}));
}

TEST_F(City, ASearchCoversEveryoneLoadedAndHoldsTheFeedBack)
{
    serveNine();
    app->open("city", city("roma"));
    // One seventh of SLICE_TIME, so the first slice is still appearing when the search begins.
    app->advance(300ms);
    app->type(SEARCH, "eVEn");
    app->advance(SLICE_TIME);
    // Neither a scroll to the end nor a tap on the title may add cards of the feed to the matches.
    scrollToEnd();
    app->tap("ROME");
    app->advance(SLICE_TIME);
    // F8 lies beyond the first slice, so the search looks through the loaded friends and not just
    // those with cards. It ignores case and leaves the matches in the order served.
    EXPECT_THAT(cardNames(), ElementsAre("F2", "F4", "F6", "F8"));

    app->type(SEARCH, "");
    // Clearing the search removes the matches at once. The feed then starts again from its first
    // slice, one card after another.
    EXPECT_THAT(cardNames(), IsEmpty());
    app->advance(2 * SLICE_TIME);
    EXPECT_EQ(cardNames(), firstSeven);
}

TEST_F(City, ThousandsOfMatchesCanAllBeReachedButOnlyThirtyHaveCards)
{
    constexpr int MATCHES = 3000;
    QList<QJsonObject> records;
    for (int id = 0; id < MATCHES; ++id)
        records << QJsonObject{{"id", id}, {"name", QString("F%1").arg(id)}};
    serveFriends(records);
    openHomeCity();
    app->type(SEARCH, "f");
    app->advance(1ms);
    const auto thirtyFrom = [](int first) { return cardNamesOf(manager().friends.mid(first, 30)); };
    EXPECT_EQ(cardNames(), thirtyFrom(0));

    // Measured from the "FILTERS" label, which scrolls along with the cards, so the scroll
    // position cancels out.
    const auto depthOf = [this](const QString& card) {
        return app->rectOf(card).y() - app->rectOf("FILTERS").y();
    };
    const qreal top = depthOf("F0");
    const qreal pitch = depthOf("F1") - top;
    // Places 0 to 29 have cards at first. Place 38 forces the window of thirty to move down, and
    // 25 and 16 lead back up, so cards are dropped and made again at both ends.
    for (const int place : {14, 20, 27, 38, 25, 16}) {
        const QString card = QString("F%1").arg(place);
        app->reveal(card);
        // The window may start anywhere near the card, so its start is read from the first name:
        // "F12" gives 12, and the cards must then be F12 to F41 without a gap.
        EXPECT_EQ(cardNames(), thirtyFrom(cardNames().first().mid(1).toInt())) << place;
        // Card 20 must lie twenty pitches below where F0 was, whether or not F0 still has a card.
        EXPECT_NEAR(depthOf(card), top + place * pitch, 0.5) << "cards that come and go move no other";
    }

    app->wheel({250, 400}, -10 * MATCHES);
    EXPECT_EQ(cardNames(), thirtyFrom(MATCHES - 30));
    app->type(SEARCH, "f299");
    app->advance(1ms);
    // "f299" matches F299 itself and F2990 to F2999, which makes eleven.
    EXPECT_EQ(cardNames().size(), 11);
    app->tapTo("F2999", "friend");
    EXPECT_TRUE(app->sees("F2999"));
}

TEST_F(City, TheFilterKeepsOnlyWhatWasApplied)
{
    serveNine();
    openHomeCity();
    app->tapTo("FILTERS", "filter");
    app->tap("Kids");
    // Leaving by the way back instead of "APPLY FILTERS" throws the choice of "Kids" away.
    app->backTo("city");
    app->advance(100ms);
    app->tapTo("FILTERS", "filter");
    EXPECT_TRUE(app->sees("Min Price $37 - $250 Max Price"));
    app->tapTo("APPLY FILTERS", "city");
    app->advance(100ms + SLICE_TIME);
    // The untouched range starts at $37, so F1 to F3 at 10, 20 and 30 dollars drop out. Filtered
    // cards keep the order served and are not sorted by rating.
    EXPECT_THAT(cardNames(), ElementsAre("F4", "F5", "F6", "F7", "F8", "F9"));

    app->tapTo("FRIENDS FOR YOU", "filter");
    const QPointF knob = app->pointOn("Minimum");
    // The drag keeps the knob's own height and moves it sideways to x = 141, which sets the
    // minimum to $91.
    app->drag(knob, {141, knob.y()});
    app->tap("Dutch");
    app->tapTo("APPLY FILTERS", "city");
    // F9, the dearest, costs $90, so nobody is left at $91. The app says so in a toast and shows
    // the plain feed instead of an empty list.
    EXPECT_EQ(app->dialogs().toast(), "Please choose from list here your closest match.");
    app->advance(100ms + SLICE_TIME);
    EXPECT_EQ(cardNames(), firstSeven);

    // The applied choice outlives a filter that found nobody, while "Kids", which was not applied,
    // stays unchecked.
    app->tapTo("FRIENDS FOR YOU", "filter");
    EXPECT_TRUE(app->sees("Min Price $91 - $250 Max Price"));
    EXPECT_TRUE(app->find("Dutch")->property("checked").toBool());
    EXPECT_FALSE(app->find("Kids")->property("checked").toBool());
}

TEST_F(City, TravelDatesAreStoredMonthFirstAndANewCityForgetsOnlyTheFirst)
{
    openHomeCity();
    const QDate today = Platform::clock().now().toLocalTime().date();
    for (const char* box : {"FROM", "TO"}) {
        app->tap(box);
        app->tap("OK");
    }
    // Both boxes show the date year first, while the user's record keeps it month first.
    EXPECT_EQ(app->texts().count(today.toString("yyyy-MM-dd")), 2);
    EXPECT_EQ(user().dateFrom, today.toString("MM-dd-yyyy"));

    app->open("discover");
    app->open("city", city("roma"));
    EXPECT_EQ(app->texts().count("select a date"), 1);
    // The prompt is back in the left box, "FROM". The "TO" date survives the change of city and
    // now appears in its stored form, month first.
    EXPECT_LT(app->rectOf("select a date").x(), app->rectOf(today.toString("MM-dd-yyyy")).x());
}

TEST_F(City, AnEmptyCitySaysSoAndOneThatFailedDoesNot)
{
    app->open("discover");
    app->open("city", city("oslo"));
    app->tap("OSLO");
    EXPECT_TRUE(app->sees(NOBODY));
    EXPECT_FALSE(app->has(BOOK_ANY));

    app->open("discover");
    // Just one request fails, so the later return to the city can succeed.
    backend.fail({"GET", "/friends$", 1});
    openHomeCity();
    scrollToEnd();
    // The title alone is left: a failed load must not be passed off as a city without friends.
    EXPECT_THAT(app->texts(), ElementsAre("SÃO PAULO"));

    app->open("filter");
    app->backTo("city");
    app->advance(SLICE_TIME);
    EXPECT_EQ(cardNames().size(), 7) << "a return tries again";
}

TEST_F(City, AReturnWaitsForTheFirstPageAndLeavingDoesNoHarm)
{
    app->open("discover");
    // The first page is held back, so the trip to the filter and back happens while it is still on
    // its way.
    backend.stall({"GET", "/friends$", 1});
    openHomeCity();
    app->open("filter");
    app->backTo("city");
    app->advance(1s);
    EXPECT_FALSE(app->sees(NOBODY));
    backend.release();
    app->advance(600ms);
    // Cards come 300 ms apart, so 600 ms after the answer there are two.
    EXPECT_EQ(cardNames().size(), 2);
    // Three requests are as many as an undisturbed visit makes, so the return did not ask for the
    // first page again.
    EXPECT_EQ(count(FRIEND_PAGES), 3);
    EXPECT_EQ(user().city_tt, "São Paulo");

    app->backTo("discover");
    backend.stall(FRIEND_PAGES);
    app->open("city", city("roma"));
    app->key(Qt::Key_Back);
    // The answer for Rome arrives after its screen was left. It must change neither the user's
    // city nor the list, nor leave the spinner blocked.
    backend.release();
    app->advance(3s);
    EXPECT_EQ(user().city_tt, "São Paulo");
    EXPECT_THAT(manager().friends, IsEmpty());
    EXPECT_FALSE(NativeDialogs::blockSpinner());
}

TEST_F(City, RecordsOfAnyShapeGiveACardAndAProfile)
{
    QList<QJsonObject> records{{{"name", "Slugless"}, {"slug", ""}}};
    for (const QJsonValue& odd : {QJsonValue(), QJsonValue(true), QJsonValue(QJsonArray{QJsonValue()}),
                                  QJsonValue(QJsonObject{{"url", QJsonValue()}})}) {
        // Starts from a complete record and puts the odd value under each of its keys, so every
        // field meets null, a boolean, an array and an object. serveFriends() then sets the state
        // back to "online".
        QJsonObject record = friendRecord(demo::FRIEND).value().toObject();
        for (const QString& key : record.keys())
            record[key] = odd;
        records << record;
    }
    records << QJsonObject();
    serveFriends(records);
    openHomeCity();
    // Six records are served. The five without a usable name are the "Local Friend" cards tapped
    // below, so the one with the empty slug gets no card.
    ASSERT_EQ(cardNames().size(), 5);
    EXPECT_FALSE(app->sees("US$"));

    for (int index = 0; index < 5; ++index) {
        app->tapTo(Target("Local Friend").nth(index), "friend");
        EXPECT_THAT(app->texts(), ElementsAre("PROFILE", "ABOUT", "REVIEWS", "TIPS AND TRAPS", "LANGUAGES",
                                              "None", "INTEREST", "None", "BOOK NOW"));
        app->backTo("city");
        app->advance(100ms + SLICE_TIME);
    }
    EXPECT_EQ(count({"GET", "/tips$"}), 0);
}

TEST_F(City, HugeTextsShowCutOnTheCardsAndTheProfile)
{
    const auto longestShown = [this] {
        qsizetype longest = 0;
        for (const QString& text : app->texts())
            longest = std::max(longest, text.size());
        return longest;
    };
    huge::serve(backend, FRIEND_PAGES);
    huge::serve(backend, {"GET", "/users/"});
    huge::serve(backend, {"GET", "/tips"});
    app->signInAs(demo::TRAVELLER);
    openHomeCity();
    ASSERT_FALSE(cardNames().isEmpty());
    // Three characters above the limit are allowed, as many as the "..." of a cut text takes.
    EXPECT_LE(longestShown(), ShownText::MAX_LENGTH + 3);

    const QString cardName = cardNames().first();
    app->tapTo(cardName, "friend");
    // Equality, unlike the upper bound for the cards, also proves that a text long enough to be
    // cut was on screen.
    EXPECT_EQ(longestShown(), ShownText::MAX_LENGTH + 3);
    // The name, on one line, is cut far shorter than the texts about the Local Friend.
    EXPECT_TRUE(std::ranges::any_of(app->texts(), [&](const QString& text) {
        return text.startsWith(cardName) && text.size() == ShownText::MAX_NAME_LENGTH + 3;
    }));
    for (const char* tab : {"ABOUT", "REVIEWS"}) {
        app->tap(Target(tab).withRole(QAccessible::PageTab));
        EXPECT_EQ(longestShown(), ShownText::MAX_LENGTH + 3) << tab;
    }
    // A tip's row shows its description on one line, as it shows its name.
    app->tap(Target("TIPS AND TRAPS").withRole(QAccessible::PageTab));
    EXPECT_EQ(longestShown(), ShownText::MAX_NAME_LENGTH + 3);
}

TEST_F(City, FirstAvailableIsOneOfTheTopThreeForASignedInUser)
{
    app->signInAs(demo::TRAVELLER);
    serveNine();
    app->open("city", city("roma"));
    // No time has passed since the city opened and no card has appeared, so the button leaves the
    // user where they are.
    app->tapTo(BOOK_ANY, "city");

    QSet<QString> chosen;
    for (int round = 0; round < 8; ++round) {
        app->advance(100ms + SLICE_TIME);
        app->tapTo(BOOK_ANY, "checkout");
        chosen << app->screenAs<CheckoutScreen>().friendName();
        app->backTo("city");
    }
    // The three best rated of the first slice. F8 and F9 are rated higher but are not in it.
    EXPECT_THAT(chosen, testing::IsSubsetOf({"F7 Odd", "F6 Even", "F5 Odd"}));
    // More than one name in eight rounds shows that the choice varies and is not simply the top
    // card.
    EXPECT_GT(chosen.size(), 1);
}

TEST_F(City, FirstAvailableLeadsAVisitorThroughSignInToTheCheckout)
{
    openHomeCity();
    app->tapTo(BOOK_ANY, "login");
    EXPECT_EQ(app->takeAlert(), "Please, log in to proceed");
    // The friend picked before the sign-in is kept here. The checkout must open for that one and
    // not for a newly picked one.
    ASSERT_TRUE(user().nextBooking);
    const QString chosen = (*user().nextBooking)["name"].text();

    app->signInByEmail(demo::TRAVELLER.email);
    app->arriveAt("checkout");
    EXPECT_EQ(app->screenAs<CheckoutScreen>().friendName(), chosen);
    EXPECT_TRUE(app->sees("São Paulo"));
}
