// A quick double or triple tap on a button that sends something, as an impatient finger gives it.
#include "support/Paying.h"
#include "support/Pictures.h"
#include "support/TouchStamper.h"

namespace {

using namespace std::chrono_literals;

/// The rhythm of a hasty triple tap.
constexpr auto TAP_INTERVAL = 90ms;
constexpr int TAPS = 3;

enum class Reply {
    /// At the sandbox's speed: each reply is in before the next tap.
    Fast,
    /// After the last tap.
    Slow,
};

// The members are made public because the steps below are free functions, which get the fixture as
// an argument.
class Bursts : public Journey
{
public:
    using Step = std::function<void(Bursts&)>;
    using Journey::app;
    using Journey::backend;

    Bursts() { new TouchStamper(app->window()); }

    [[nodiscard]] qsizetype count(const sandbox::Match& match) const
    {
        return backend.requests(match.method, match.path).size();
    }

    /// Taps that point `TAPS` times, `TAP_INTERVAL` apart, and lets whatever follows end.
    void tapInBurst(QPointF point, Reply reply)
    {
        // Names no request in particular, so the replies wait whichever request the button sends.
        if (reply == Reply::Slow)
            backend.stall({});
        for (int tap = 0; tap < TAPS; ++tap) {
            // Waits between taps but not before the first, so they fall at 0, 90 and 180 ms.
            if (tap > 0)
                app->advance(TAP_INTERVAL);
            app->tapAt(point);
        }
        // Comes before the release, so that requests which follow from the held replies are not
        // stalled in turn.
        backend.clearFaults();
        backend.release();
        app->settle();
        // Gives a late second request time to show up before the caller counts.
        app->advance(1s);
    }

    [[nodiscard]] Json record(const QString& path) { return backend.call("", "GET", path).json; }
    [[nodiscard]] FriendData localFriend(const demo::Account& account)
    {
        return {record(QString("friends/%1").arg(account.friendId))["friend"]};
    }
    [[nodiscard]] ChatVO conversation()
    {
        // The two ids are of different kinds: the traveller goes by user id, the Local Friend by
        // friend id.
        ChatVO chat(QString::number(demo::TRAVELLER.userId), QString::number(demo::FRIEND.friendId));
        chat.friend_ = localFriend(demo::FRIEND).record;
        return chat;
    }
};

Bursts::Step open(const QString& screen)
{
    // This and the steps below capture by value, as they are kept in a table and run long after
    // the arguments are gone.
    return [screen](Bursts& test) { test.app->open(screen); };
}

Bursts::Step tap(const Target& target)
{
    return [target](Bursts& test) { test.app->tap(target); };
}

Bursts::Step tapTo(const Target& target, const QString& screen)
{
    return [target, screen](Bursts& test) { test.app->tapTo(target, screen); };
}

Bursts::Step type(const char* input, const QString& text)
{
    // The input is kept as a bare pointer, so it has to be a string literal or something that
    // lives as long. The role leaves out other elements of the same name.
    return [input, text](Bursts& test) {
        test.app->type(Target(input).withRole(QAccessible::EditableText), text);
    };
}

struct Case
{
    std::string name;
    /// Null for a visitor.
    const demo::Account* account;
    /// From the explore screen to the button.
    QList<Bursts::Step> steps;
    Target button;
    /// How many times the button has sent its request.
    std::function<qsizetype(Bursts&)> sent;
};

// Counts from the start of the test, so a caller has to compare two readings.
std::function<qsizetype(Bursts&)> requests(const QByteArray& method, const QString& path)
{
    return [match = sandbox::Match{method, path}](Bursts& test) { return test.count(match); };
}

// The table is built when the tests are registered, before a fixture exists. Whatever needs the
// app or the backend therefore sits inside a step, which gets the fixture when it runs. PayPal is
// counted by pages opened instead of requests. ACCEPT and DECLINE count both answers together, so
// a tap that lands on the other button is noticed too.
const QList<Case>& cases()
{
    using namespace demo;
    const Account* const VISITOR = nullptr;
    const Bursts::Step myProfile = open("myprofile");
    // The trip is looked up when the step runs, from that test's own backend.
    const Bursts::Step payment = [](Bursts& test) {
        test.app->open("payment", paying::unpaidTrip(test.backend));
    };
    const QList<Bursts::Step> card{payment, type("Card holder name*", "T"),
                                   type("Card number*", paying::GOOD_CARD),
                                   type("Expiration date (MM/YY)*", "12/39"), type("Security code*", "737")};

    // clang-format off
    static const QList<Case> table = {
        // The tips screen that the form goes back to has CREATE NEW TIP where SAVE was.
        {"NewTip", &FRIEND, {open("tipstraps"), tapTo("CREATE NEW TIP", "createtriptrap"), type("Enter place name", "Kiosk")},
         "SAVE", requests("POST", "/friends/\\d+/tips$")},
        {"EditedTip", &FRIEND, {myProfile, tap(Target("TIPS/TRAPS").withRole(QAccessible::PageTab)),
                                tapTo(demo::FRIEND_TIP_NAME, "edittriptrap"), type("Enter place name", "Kiosk")},
         "SAVE", requests("POST", "/tips/\\d+/update$")},
        {"TravellersProfile", &TRAVELLER, {myProfile, tap("EDIT"), type("OCCUPATION", "Baker")},
         "SAVE", requests("PUT", "/users/\\d+$")},
        {"LocalFriendsProfile", &FRIEND, {myProfile, tap("EDIT"), type("OCCUPATION", "Baker")},
         "SAVE", requests("PUT", "/friends/\\d+$")},
        {"Application", &TRAVELLER, {open("becomeFriend"), tap("City"), tap("Amsterdam"), type("My full day fee*", "60"),
                                     tap("I agree")},
         "Pay Fee to go Online", requests("POST", "/friends$")},
        {"CheckOut", &TRAVELLER, {[](Bursts& test) { test.app->open("checkout", test.localFriend(FRIEND)); },
                                  [](Bursts& test) { paying::pickDate(*test.app, 0, 1); }, tap("I agree")},
         "CHECK OUT", requests("POST", "/bookings$")},
        {"Pay", &TRAVELLER, card, "PAY", requests("POST", "/payments$")},
        {"PayPal", &TRAVELLER, {payment}, "PayPal", [](Bursts&) { return qsizetype(fake::webView().opened); }},
        {"Send", &TRAVELLER, {[](Bursts& test) { test.app->open("messages", test.conversation()); },
                              type("Send a Message", "Hi")},
         "SEND", requests("POST", "/messages$")},
        {"Accept", &FRIEND, {open("bookingsList")}, "ACCEPT", requests("GET", "/(complete|cancel)$")},
        {"Decline", &FRIEND, {open("bookingsList")}, "DECLINE", requests("GET", "/(complete|cancel)$")},
        {"RateMe", &TRAVELLER, {[](Bursts& test) { test.app->open("review", test.localFriend(FRIEND)); }, tap("Star 4")},
         "RATE ME", requests("POST", "/reviews$")},
        {"SignIn", VISITOR, {open("loginemail"), type("Email", FRIEND.email), type("Password", PASSWORD)},
         "SIGN IN", requests("POST", "/sessions/create$")},
        {"SignUp", VISITOR, {open(Main::SIGN_UP_ONE), type("First name", "Zoë"), type("Last name", "Cruz"),
                             type("Email address", "zoe@example.com"), type("Password", PASSWORD)},
         "SIGN ME UP!", requests("POST", "/registrations/create$")},
        {"SignUpPhoto", &SOCIAL, {open("signuptwo"), tap("Select from Gallery"), [](Bursts& test) {
             // The picture arrives after the gallery was asked for, and has to be settled before
             // the button is tapped.
             fake::photoSource().pick(pictureFile(plainPicture({40, 30}, Qt::red)));
             test.app->settle();
         }},
         "SIGN UP!", requests("POST", "/upload/api$")},
        {"PasswordRecovery", VISITOR, {open("recover"), type("Email", FRIEND.email)},
         "SEND RESET PASSWORD EMAIL", requests("POST", "/users/password$")},
    };
    // clang-format on
    return table;
}

class EachSendingButton : public Bursts, public testing::WithParamInterface<std::tuple<Case, Reply>>
{};

std::string nameOf(const testing::TestParamInfo<EachSendingButton::ParamType>& info)
{
    // The name has to be unique and made of letters, digits or underscores for GoogleTest, for
    // example NewTipWithAFastReply.
    const auto& [row, reply] = info.param;
    return row.name + (reply == Reply::Fast ? "WithAFastReply" : "WithASlowReply");
}

// Pairs each row with both reply speeds: a fast reply may have changed the screen under the
// finger, a slow one leaves the button there for the next tap.
INSTANTIATE_TEST_SUITE_P(Tapped, EachSendingButton,
                         testing::Combine(testing::ValuesIn(cases()),
                                          testing::Values(Reply::Fast, Reply::Slow)),
                         nameOf);

} // namespace

TEST_P(EachSendingButton, SendsOnceForATripleTap)
{
    const auto& [row, reply] = GetParam();
    if (row.account)
        app->signInAs(*row.account);
    else
        app->skipSignIn();
    for (const Bursts::Step& step : row.steps)
        step(*this);
    // The steps may have sent matching requests themselves, so what counts is the difference.
    const qsizetype before = row.sent(*this);

    // The point is fixed before the first tap. The later taps hit the same place even if another
    // button, or another screen, is there by then.
    tapInBurst(app->pointOn(row.button), reply);
    EXPECT_EQ(row.sent(*this) - before, 1) << App::screen().toStdString();
}

TEST_F(Bursts, AScreenOnItsWayOutTakesNoTap)
{
    const sandbox::Match update{"POST", "/tips/\\d+/update$"};
    app->signInAs(demo::FRIEND);
    app->open("edittriptrap", TipTrapVO(record(QString("friends/%1/tips").arg(demo::FRIEND.friendId)).at(0)));
    // Taken while the screen stands still, since the button moves once the slide begins.
    const QPointF save = app->pointOn("SAVE");

    // A message comes in while the finger is on SAVE, and its conversation takes over.
    app->press(save);
    app->pushMessage(demo::TRAVELLER, demo::FRIEND);
    // If the slide were already over, the taps below would say nothing about a screen on its way
    // out.
    ASSERT_TRUE(Main::instance().isSliding());
    // Nor can a screen reader press it.
    QAccessibleInterface* described = QAccessible::queryAccessibleInterface(app->find("SAVE"));
    ASSERT_TRUE(described);
    described->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    app->release();
    // SAVE is still partly in sight, at the left.
    app->advance(TAP_INTERVAL);
    // A fifth of the old distance from the left edge, as the screen has moved that way by now.
    app->tapAt({save.x() / 5, save.y()});
    app->advance(1s);
    EXPECT_EQ(App::screen(), "messages");
    // None of the three ways, the held finger, the screen reader's action and the late tap, may
    // have saved the tip.
    EXPECT_EQ(count(update), 0);
}
