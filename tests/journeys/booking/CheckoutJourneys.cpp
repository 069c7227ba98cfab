/*
 * Drives the check-out form as a signed-in traveller would, against a sandbox backend, and
 * compares what the form shows, asks for and sends. The fixture signs in first; a test then opens
 * the form, fills it in by taps and typing, and reads back totals, dates, toasts and alerts. What
 * was sent comes from the backend's list of requests, which also proves that a refused form sent
 * nothing. A second fixture changes just the screen height, for the journey about scrolling by
 * keys.
 */
#include "support/Paying.h"

#include "screens/booking/checkout/CheckoutScreen.h"
#include "support/AccessibilityAudit.h"

namespace {

using namespace paying;
using testing::IsSupersetOf;

// The path is a pattern, and its closing $ keeps out longer paths below a booking.
const sandbox::Match CREATE{"POST", "/bookings$"};
// Shown both when the reply holds no usable booking and when the screen has no friend to book.
const QString REFUSAL =
    "Go to My Trips for unfinished bookings with this Friend OR Choose another Local Friend for this date.";

class Checkout : public Journey
{
protected:
    explicit Checkout(QSize screenSize = {500, 888}) : Journey(screenSize) { app->signInAs(demo::TRAVELLER); }

    /// With a full day at 100 dollars.
    void open() { app->open("checkout", FriendData{host.with("fees", QJsonObject{{"fullday", "100.5"}})}); }
    // Two texts on this form: what is paid now, then what is left for later, summed over the days.
    QStringList totals() { return app->texts().filter("US$"); }
    QString dateOf(int day) { return app->textOf(Target("Chosen date").nth(day)); }
    QString toastOfCheckOut()
    {
        app->tap("CHECK OUT");
        return App::dialogs().toast();
    }
    qsizetype requestCount() { return backend.requests(CREATE.method, CREATE.path).size(); }

    const Json host = friendRecord(demo::FRIEND);
};

/// Where the last field of the form ends at the bottom of the screen.
class CheckoutOnALongerPhone : public Checkout
{
protected:
    CheckoutOnALongerPhone() : Checkout({500, 960}) {}

    /// Whether all of it shows, between the header and the bottom of the screen.
    bool showsWhole(const Target& target)
    {
        // A part hidden by the header or the screen's edge makes the exposed rectangle smaller
        // than the item's own, so equality means that nothing is cut off.
        const QQuickItem* item = app->find(target);
        return scene::exposedRect(item) == scene::stageRect(item);
    }
};

TEST_F(Checkout, SendsTheDaysAndTheTravellerAndLeadsToPayment)
{
    open();
    pickDate(*app, 0, 1);
    app->tap("Add Extra Day");
    pickDate(*app, 1, 3);
    app->tap(Target("Full day").nth(1));
    // The + buttons count through the days, visitors before children: 0 and 1 belong to the first
    // day, 2 and 3 to the second. This makes 2 visitors and 1 child on the second day.
    app->tap(Target("+").nth(2));
    app->tap(Target("+").nth(3));
    app->type("Discount code", "SECRET");
    app->tap("Age");
    app->tap("30 - 39");
    app->type("Occupation*", "Baker");
    app->type("Traveling with", "Ann");
    app->tap("Where did you hear about us");
    app->tap("Radio");
    app->tapLink("/en/terms");
    EXPECT_EQ(fake::device().opened, QStringList{backend.url() + "/en/terms"});
    app->tap("I agree");
    app->tapTo("CHECK OUT", "payment");

    const auto day = [](int ahead, const char* period, const char* visitors, const char* children) {
        return QJsonObject{{"scheduled_at", daysFromNow(ahead).toString(Qt::ISODate)},
                           {"period", period},
                           {"visitors", visitors},
                           {"children", children}};
    };
    // The whole object is compared, so an additional key fails too. The name was not typed here:
    // the form fills it in from the user. The discount code has no entry in the booking.
    const QJsonObject expected{
        {"city_id", demo::HOME_CITY_ID},
        {"user_id", demo::TRAVELLER.userId},
        {"user_attributes", QJsonObject{{"name", "Tom Walker"},
                                        {"age", "30 - 39"},
                                        {"occupation", "Baker"},
                                        {"nationality", user().nacionality}}},
        {"dates_attributes", QJsonArray{day(1, "morning", "1", "0"), day(3, "full day", "2", "1")}},
        {"traffic_source", "Radio"},
        {"traveling_with", "Ann"}};
    ASSERT_EQ(requestCount(), 1);
    EXPECT_EQ(backend.requests(CREATE.method, CREATE.path)[0].json()["booking"].toObject(), expected);
    // The hold fees of both days: 20 for the morning and 30 for the full day, as two visitors cost
    // no more than one.
    EXPECT_THAT(app->texts(), IsSupersetOf({"BOOKING PAYMENT", "Booking with Marina Duarte", "US$ 50"}));

    app->backTo("checkout");
    EXPECT_TRUE(app->sees("Marina Duarte"));
    // The form has started over with a single day, though two were booked.
    EXPECT_EQ(app->findAll(dateBox()).size(), 1);
}

TEST_F(CheckoutOnALongerPhone, PageDownFromTheLastFieldBringsTheTermsAndCheckOutIntoSight)
{
    open();
    app->type("Anything to add", "Vegetarian");
    // Without this the page could already be at its end, and Page Down would prove nothing.
    ASSERT_FALSE(showsWhole("CHECK OUT"));
    app->key(Qt::Key_PageDown);
    EXPECT_TRUE(showsWhole("I agree"));
    EXPECT_TRUE(showsWhole("CHECK OUT"));
    app->typeText(", please");
    EXPECT_EQ(app->textOf("Anything to add"), "Vegetarian, please") << "the field keeps the focus";

    app->key(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_TRUE(showsWhole("CHECK OUT")) << "the editor's own key";
    // From this field the same keys move the page instead of a text cursor: Ctrl+End to the
    // bottom, Ctrl+Home back up to the date.
    app->tap("Discount code");
    app->key(Qt::Key_End, Qt::ControlModifier);
    EXPECT_TRUE(showsWhole("CHECK OUT"));
    app->key(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_TRUE(showsWhole("Chosen date"));
}

TEST_F(Checkout, TheTotalsFollowTheDaysAndDeletingTakesExactlyOne)
{
    open();
    // A morning costs 66 of the 100 dollars: 30% is 19.8, rounded up to 20, and 70% is 46.2,
    // rounded up to 47.
    EXPECT_EQ(totals(), (QStringList{"US$20.00", "US$47.00"}));
    for (int tap = 0; tap < 3; ++tap) {
        app->tap(Target("+").nth(0));
        app->tap(Target("+").nth(1));
    }
    // Four visitors, two of them beyond the pair that the price includes, at 20% each: 66 * 1.4 =
    // 92.4, so 27.72 becomes 28 and 64.68 becomes 65. The three children add nothing.
    EXPECT_EQ(totals(), (QStringList{"US$28.00", "US$65.00"}));
    app->tap("Full day");
    // On a full day the two further visitors add 30% each: 100 * 1.6 = 160, hence 48 and 112. The
    // cents of the 100.5 fee are dropped first; 160.8 would give 49 and 113.
    EXPECT_EQ(totals(), (QStringList{"US$48.00", "US$112.00"}));
    EXPECT_EQ(App::dialogs().toast(), "");

    app->tap("Add Extra Day");
    pickDate(*app, 1, 2);
    // Takes the first of two days, the expensive one. The later deletion takes the second, so the
    // day that is left must be the one dated two days ahead, with its party of one.
    app->tap("Delete day");
    app->tap("Add Extra Day");
    app->tap(Target("Delete day").nth(1));
    EXPECT_EQ(dayOf(dateOf(0)), daysFromNow(2));
    EXPECT_EQ(totals(), (QStringList{"US$20.00", "US$47.00"}));

    app->tap("Delete day");
    EXPECT_EQ(totals(), (QStringList{"US$0.00", "US$0.00"}));
    EXPECT_EQ(toastOfCheckOut(), "You have to enter at least one day.");
}

TEST_F(Checkout, OnlyAPickedDayAfterTodayThatIsNotTakenStays)
{
    open();
    app->tap("Date");
    app->tap("Cancel");
    EXPECT_EQ(dateOf(0), "");
    EXPECT_EQ(toastOfCheckOut(), "The date can not be empty.");

    // Today already counts as past; tomorrow is the first day that is accepted.
    pickDate(*app, 0, 0);
    EXPECT_EQ(App::dialogs().toast(), "Past dates are not allowed.");
    EXPECT_EQ(dateOf(0), "");

    pickDate(*app, 0, 1);
    app->tap("Add Extra Day");
    pickDate(*app, 1, 1);
    EXPECT_EQ(App::dialogs().toast(), "Duplicated dates are not allowed.");
    // The refusal empties the second box and leaves the first day's date alone.
    EXPECT_EQ(dayOf(dateOf(0)), daysFromNow(1));
    EXPECT_EQ(dateOf(1), "");
}

TEST_F(Checkout, ADateFromTheCityScreenIsCheckedAsADate)
{
    // Has to be set before the form opens, which takes its first date from here and shows it in
    // ISO form. Filling it in raises no objection; the check comes with CHECK OUT.
    user().dateFrom = daysFromNow(0).toString("MM-dd-yyyy");
    open();
    EXPECT_EQ(dateOf(0), daysFromNow(0).toString(Qt::ISODate));
    EXPECT_EQ(toastOfCheckOut(), "Past dates are not allowed.");
    app->tap("Full day");
    EXPECT_EQ(dateOf(0), "");
    // The refused date is gone but its day stays and is still priced, now as a full day of 100.
    EXPECT_EQ(totals(), (QStringList{"US$30.00", "US$70.00"}));

    app->tap("Delete day");
    // One day in two spellings, far enough ahead not to be past. Added days take the date from the
    // user as well, and comparing them as text would miss the duplicate.
    for (const char* spelling : {"02-07-2999", "2-7-2999"}) {
        user().dateFrom = spelling;
        app->tap("Add Extra Day");
    }
    EXPECT_EQ(toastOfCheckOut(), "The dates can not be duplicated.");
    EXPECT_EQ(requestCount(), 0);
}

TEST_F(Checkout, AsksForEachMissingDetailInTurn)
{
    open();
    pickDate(*app, 0, 1);
    const std::pair<const char*, QString> fields[] = {{"Name*", "The name can not be empty"},
                                                      {"Phone*", "The phone can not be empty"},
                                                      {"Occupation*", "The occupation can not be empty"}};
    // The form comes filled in from the user's record, so the fields are emptied before the first
    // check.
    for (const auto& [input, message] : fields)
        app->type(input, "");
    for (const auto& [input, message] : fields) {
        app->tap("CHECK OUT");
        EXPECT_EQ(app->takeAlert(), message);
        EXPECT_TRUE(app->sees(message));
        // One character is enough to get past this check and on to the next, so the table must
        // keep the order in which the form checks its fields.
        app->type(input, "1");
    }
    app->tap("CHECK OUT");
    EXPECT_EQ(app->takeAlert(), "In order to proceed the Terms and Conditions must be approved");
    EXPECT_TRUE(app->has("Terms and Conditions must be approved"));
    EXPECT_EQ(requestCount(), 0);
}

TEST_F(Checkout, AFailureKeepsTheFormAndARetrySendsOneRequest)
{
    open();
    pickDate(*app, 0, 1);
    app->tap("I agree");
    // An empty body, objects without a usable booking, and something that is not JSON. The date
    // and the consent are not entered again between the rounds, so a form that lost them would
    // raise another message.
    for (const char* reply : {"", "{}", R"({"booking":{}})", "<html>"}) {
        backend.answer(CREATE, reply);
        app->tap("CHECK OUT");
        EXPECT_EQ(app->takeAlert(), REFUSAL) << reply;
    }

    backend.clearFaults();
    // The refused rounds were sent as well; the count below starts after them.
    backend.clearRequests();
    backend.stall(CREATE);
    app->tap("CHECK OUT");
    EXPECT_EQ(App::spinner(), "Updating Booking...");
    auto& checkout = App::screenAs<CheckoutScreen>();
    // Called directly, once while the reply is held back and once more after it has come in.
    // Neither call may send a second booking.
    checkout.checkOut();
    backend.release();
    app->settle();
    checkout.checkOut();
    app->arriveAt("payment");
    EXPECT_EQ(requestCount(), 1);
}

TEST_F(Checkout, AReviewReadsEachCountWithItsNameAndTheChosenDateWhereTheyShow)
{
    open();
    // Gives the first line that has the name as a complete entry, not as part of a longer one, or
    // an empty list if there is none, which then fails the comparison.
    const auto lineWith = [this](const QString& name) {
        for (const QStringList& line : accessibility::review(app->window())) {
            if (line.contains(name))
                return line;
        }
        return QStringList();
    };
    const auto dateLine = [](const QString& date) {
        return QStringList{date, "Morning", "Afternoon", "Full day"};
    };
    const auto partyLine = [](const QString& visitors, const QString& children) {
        return QStringList{"-", visitors, "+", "-", children, "+", "Delete day"};
    };
    EXPECT_EQ(lineWith("Morning"), dateLine("Date"));
    EXPECT_EQ(lineWith("Delete day"), partyLine("Visitor 1", "Children 0"));

    app->tap(Target("+").nth(0));
    app->tap(Target("+").nth(1));
    app->tap(Target("+").nth(1));
    // Children go 0, 1, 2 and back to 1, while visitors went from 1 to 2.
    app->tap(Target("-").nth(1));
    pickDate(*app, 0, 1);
    EXPECT_EQ(lineWith("Morning"), dateLine("Date: " + daysFromNow(1).toString(Qt::ISODate)));
    EXPECT_EQ(lineWith("Delete day"), partyLine("Visitor 2", "Children 1"));

    // A date that is refused leaves the box empty, and its name as it was.
    pickDate(*app, 0, 0);
    EXPECT_EQ(App::dialogs().toast(), "Past dates are not allowed.");
    EXPECT_EQ(lineWith("Morning"), dateLine("Date"));
}

TEST_F(Checkout, NamesTheCityThatIsBookedAndSurvivesOtherData)
{
    user().city_tt = "Oslo";
    open();
    // The friend's own city wins over the one the user last chose.
    EXPECT_TRUE(app->has(host["city"]["name"].text()));
    EXPECT_FALSE(app->has("Oslo"));

    app->open("discover");
    user().city_tt = "Oslo";
    // Data without a friend: the title falls back to the user's city, and CHECK OUT is refused
    // before a request goes out.
    app->open("checkout", PaymentConfirmation{});
    EXPECT_TRUE(app->has("Oslo"));
    pickDate(*app, 0, 1);
    app->tap("I agree");
    app->tap("CHECK OUT");
    EXPECT_EQ(app->takeAlert(), REFUSAL);
    EXPECT_EQ(requestCount(), 0);
}

} // namespace
