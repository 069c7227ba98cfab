/*
 * Runs service commands against a test backend and checks what arrives there, what the dialogs
 * show and what the session keeps. cases() is the shared table: one test compares each row with
 * the request it causes, another puts the same rows through a list of faults and counts how often
 * they end. The remaining tests take single commands and look at stored user data, sign-out,
 * redirects and dropped connections. Requests depend on the signed-in user, so SetUp() prepares
 * the session before a row is built.
 */
#include "services/AccountCommands.h"
#include "services/BookingCommands.h"
#include "services/FriendCommands.h"
#include "services/MessageCommands.h"
#include "services/TipCommands.h"
#include "support/SessionTest.h"

#include <QLoggingCategory>
#include <QRegularExpression>

namespace {

// The set of headers a row expects. DEFAULT and EMPTY carry the token and the email, FORM and
// ANONYMOUS must not. EMPTY names a content type only when there is a body, whereas DEFAULT and
// ANONYMOUS name JSON with a charset even on a GET without one.
enum Headers { DEFAULT, EMPTY, FORM, ANONYMOUS };

// One row of the table. Rows are brace lists, so the order of the members matters, and members
// left out at the end mean no body, no spinner and no toast.
struct Case
{
    // A factory instead of a command, so that building the table creates no commands and each run
    // gets its own.
    std::function<ServiceCommand&()> make;
    /// A regular expression for the whole of "METHOD path?query"; a path without "/" in front lies in the
    /// API.
    QString line;
    Headers headers;
    /// The JSON body, or the fields of a form as a JSON object.
    QByteArray body;
    // No value means that no spinner may appear; an empty string means one without text, as the
    // payment rows expect.
    std::optional<QString> spinner;
    // Compared with the texts of all toasts joined together, so a surplus toast with text fails
    // the row.
    QString toast;
};

// Captures the arguments by copy, because the returned function is called after cases() has
// returned and its locals are gone.
template <typename Command, typename... Arguments>
std::function<ServiceCommand&()> command(Arguments... arguments)
{
    return [=]() -> ServiceCommand& { return makeCommand<Command>(arguments...); };
}

// The rows assume the session from SetUp(): commands given no id of their own use 2 for the user
// and 101 for the friend. Bodies are written with single quotes to spare the escapes, and
// expectAsSent() relies on those quotes to find the field names.
QList<Case> cases()
{
    const CreditCard card{"Ana B", "12/30", "4111111111111111", "737"};
    // A fragment without outer braces, since each payment row puts its own id in front and closes
    // the object itself.
    const QByteArray transaction =
        "'payment_transaction':{'credit_card_holder_name':'Ana B',"
        "'credit_card_expiration_date':'12/30','credit_card_number':'4111111111111111',"
        "'credit_card_security_code':'737'}";
    const TipDraft tip{"Bar", 10, "Cold beer", -23.5, -46.25, "Rua A", ""};
    TipDraft tipWithPhoto = tip;
    tipWithPhoto.image = "https://p.example/t.jpg";
    // Shared by both tip commands but placed differently: creating a tip nests these members in
    // 'tip', while updating puts them at the top level, next to the id.
    const QByteArray tipMembers =
        "'name':'Bar','tip_category_id':'10','description':'Cold beer','latitude':-23.5,"
        "'longitude':-46.25,'address':'Rua A'";
    const QString profile = "Updating Profile...";
    const QString booking = "Updating Booking...";
    const QString updated = "Update successful";

    // The lines are regular expressions, so a literal "?" is written as "\\?", and the changing
    // nocache number is matched by its pattern. The id "a/b?c+d" checks the escaping: it has to
    // arrive as "a%2Fb%3Fc%2Bd", or its slash and question mark would split the path.
    return {
        {command<LoginCommand>("zoë@example.com", "pässwort"), "POST sessions/create", FORM,
         "{'password':'pässwort','user[password]':'pässwort','user[email]':'zoë@example.com'}",
         "Signing in..."},
        {command<FacebookLoginCommand>("fb"), "POST facebook_sessions", DEFAULT, "{'token':'fb'}",
         "Signing in..."},
        {command<RegisterCommand>(Registration{"a@b.c", "pässwort", "美", "da Silva"}),
         "POST registrations/create", FORM,
         "{'user[name]':'美 da Silva','email':'a@b.c','user[email]':'a@b.c','user[password]':'pässwort'}",
         "Creating Account..."},
        {command<ResetPassword>("a@b.c"), "POST /en/users/password", FORM,
         "{'user[email]':'a@b.c','commit':'Send reset password email'}", profile,
         "You will receive an email with instructions about how to reset your password in a few minutes."},
        {command<GetUserCommand>(), "GET users/2\\?id=2", DEFAULT},
        {command<GetUserCommand>("a/b?c+d"), "GET users/a%2Fb%3Fc%2Bd\\?id=a%2Fb%3Fc%2Bd", DEFAULT},
        {command<UpdateUserCommand>(UserUpdate{"1", "e@x", "Ana", "B C", "", "Chef", {2, 3}, {10}}),
         "PUT users/2", EMPTY,
         "{'user':{'name':'Ana B C','occupation':'Chef','nationality':''},'email':'e@x','phone':'1',"
         "'update_last_viewed_messages':false,'language_ids':[2,3],'interest_ids':[10]}",
         profile, updated},
        {command<UpdateUserCommand>(UserUpdate{.phone = "1", .email = "e@x", .pic = true}), "PUT users/2",
         EMPTY,
         "{'user':{'remote_photo_url':'" + Platform::settings().imageStoreUrl.toUtf8() +
             "/users/mobile_2.jpg'},'email':'e@x','phone':'1','update_last_viewed_messages':false}",
         profile, updated},
        {command<GetFriendsFilter>("a&b"), "GET friends\\?city_id=a%26b", DEFAULT, "", "Loading Friends..."},
        {command<GetFriendsFilter>("roma", true, 3), "GET friends\\?city_id=roma&page=3", DEFAULT, "",
         "Loading Friends..."},
        {command<GetFriendFilterID>("7"), "GET friends/7\\?id=7", DEFAULT},
        {command<UpdateFriend>(FriendUpdate{.email = demo::FRIEND.email}), "PUT friends/101", EMPTY,
         "{'friend[name]':'friend@example.com','user[phone]':'63868432','city_id':'4','facebook_link':'',"
         "'instagram_link':'','linkedin':''}",
         profile, updated},
        {command<UpdateFriend>(FriendUpdate{"1", demo::FRIEND.email, "Ana", "Rua A", "me", "4", "fb", "li",
                                            "sk", "ig", "vid", "Chef", "chess", "a car", "a walk"}),
         "PUT friends/101", EMPTY,
         "{'friend[name]':'friend@example.com','user[phone]':'63868432','city_id':'4','name':'Ana','phone':'"
         "1',"
         "'skype':'sk','facebook_link':'fb','instagram_link':'ig','linkedin':'li','occupation':'Chef','video_"
         "url':'vid',"
         "'about':'me','hobbies':'chess','things_to_offer':'a car','tour_description':'a "
         "walk','friend[address]':'Rua A'}",
         profile, updated},
        {command<CreateFriendCommand>(FriendApplication{"16", "Ana", "none", "1", "80", "X"}), "POST friends",
         EMPTY,
         "{'friend':{'city_id':'16','name':'Ana','slug':'none','phone':'1','fullday':'80','discount_code':'X'"
         "},"
         "'friend_discount_code':'X','user_id':'2'}"},
        {command<GetCityCommand>("A B"), "GET city\\?city=A%20B", DEFAULT},
        {command<GetCityLocation>("-23.5", "-46.6"),
         "GET /.*maps/api/geocode/json\\?latlng=-23.5,-46.6&sensor=true", ANONYMOUS},
        {command<UpdateBookingCommand>(BookingRequest{json("{'id':7,'city':{'id':16}}"),
                                                      "Ana",
                                                      "30",
                                                      "Chef",
                                                      {{"2031-05-06", "full day", 2, 1}},
                                                      "",
                                                      "Bo"}),
         "POST friends/7/bookings", EMPTY,
         "{'friend_id':7,'booking':{'city_id':16,'user_id':2,'user_attributes':{'name':'Ana','age':'30',"
         "'occupation':'Chef','nationality':'Brazilian'},'dates_attributes':[{'scheduled_at':'2031-05-06',"
         "'period':'full day','visitors':'2','children':'1'}],'traffic_source':'','traveling_with':'Bo'}}",
         booking},
        {command<GetBookingCommand>(true, "2"), "GET users/2/bookings\\?nocache=0\\.\\d+", DEFAULT, "",
         "Loading Bookings..."},
        {command<GetBookingCommand>(false, "9"), "GET friends/9/bookings\\?nocache=0\\.\\d+", DEFAULT, "",
         "Loading Bookings..."},
        {command<PaymentService>(card), "POST friends/101/payments", EMPTY,
         "{'friend_id':'101'," + transaction + '}', ""},
        {command<BookingPayment>("12", card), "POST payments", EMPTY,
         "{'booking_id':'12'," + transaction + '}', ""},
        {command<BookingAccept>("12", "34"), "GET 12/payments/34/complete", DEFAULT, "", booking, updated},
        {command<BookingAcceptPaypal>("12", "34"), "GET /en/bookings/12/paypal_payments/34/complete", DEFAULT,
         "", booking, updated},
        {command<BookingReject>("12"), "GET 12/cancel", DEFAULT, "", booking, updated},
        {command<DeleteTrip>("12"), "DELETE trips/12", DEFAULT, "{}", "Deleting Trip..."},
        {command<GetMessagesBoard>(), "GET conversations\\?friend_id=101&user_id=2", DEFAULT},
        {command<GetMessageCommand>("1", "101"),
         "GET messages\\?conversation%5Bfriend%5D=101&conversation%5Buser%5D=1", EMPTY},
        {command<NewMessageCommand>("Hi", "1", "101"), "POST messages", EMPTY,
         "{'body':'Hi','friend_id':'101','user_id':'1','recipient_id':'101','author_id':'2','sent':true}"},
        {command<NewMessageCommand>("Hi", "2", "7"), "POST messages", EMPTY,
         "{'body':'Hi','friend_id':'7','user_id':'2','recipient_id':'2','author_id':'2','sent':true}"},
        {command<NewReviewCommand>(4, "Great", "7"), "POST reviews", EMPTY,
         "{'friend_id':'7','review':{'user_id':'2','remark':'Great','rating':4}}", "Sending Rating..."},
        {command<GetTipsTrapsByCity>("16"), "GET cities/16/tips\\?city_id=16", DEFAULT},
        {command<GetTipsTrapsFriendCommand>("7"), "GET friends/7/tips\\?friend_id=7", DEFAULT},
        {command<PostTipsAndTraps>(tip), "POST friends/101/tips", EMPTY,
         "{'friend_id':'101','image':null,'tip':{" + tipMembers +
             ",'city_id':'4','phone':'','transport':'walk','image':null,'site':'','price':0,'hours':''}}",
         ""},
        {command<UpdateTipsAndTraps>(5, tip), "POST tips/5/update", EMPTY, "{'id':5," + tipMembers + '}',
         "Updating Tip...", updated},
        {command<UpdateTipsAndTraps>(5, tipWithPhoto), "POST tips/5/update", EMPTY,
         "{'id':5," + tipMembers + ",'tip':{'remote_image_url':'https://p.example/t.jpg'}}",
         "Updating Tip...", updated},
    };
}

class Commands : public SessionTest
{
protected:
    void SetUp() override
    {
        signIn(demo::FRIEND);
        // Set on top of the sign-in because the booking row expects this nationality among the
        // user's attributes.
        user.nacionality = "Brazilian";
    }

    // Compares a recorded request with its row: first the line, then the credentials, then the
    // content type and body. Forms take a branch of their own and return early, as the rest
    // applies to JSON.
    void expectAsSent(const Case& row, const sandbox::Request& sent)
    {
        // Takes the prefix off a copy. Paths outside the API keep their leading slash, which is
        // how a row tells the two apart.
        const QString path = QString(sent.path).remove(QRegularExpression("^/api/v1/"));
        const QString line = sent.method + ' ' + path + (sent.query.isEmpty() ? "" : '?' + sent.query);
        // The anchors make the pattern cover the whole line; without the last one "DELETE
        // trips/12" would also accept "trips/123".
        EXPECT_TRUE(line.contains(QRegularExpression('^' + row.line + '$'))) << line;

        const bool authenticated = row.headers == DEFAULT || row.headers == EMPTY;
        // For forms and anonymous requests the header has to be empty, so a token sent along to
        // the geocoding service would fail here.
        EXPECT_EQ(sent.header("Auth-Token"), authenticated ? SOLKCommand::TOKEN.toUtf8() : QByteArray());
        EXPECT_EQ(sent.header("Auth-Email"), authenticated ? demo::FRIEND.email : "");

        const QByteArray type = sent.header("Content-Type");
        if (row.headers == FORM) {
            EXPECT_TRUE(type.startsWith("multipart/form-data; boundary="));
            const QJsonObject fields = json(row.body).value().toObject();
            // Counting the parts catches fields that the row doesn't name, which the loop over the
            // expected ones would miss.
            EXPECT_EQ(sent.body.count("Content-Disposition"), fields.size());
            for (const QString& name : fields.keys())
                EXPECT_EQ(sent.field(name.toUtf8()), fields[name].toString());
            // The fields go out in the order in which the row names them.
            const auto names = [](const QString& text, const QString& pattern) {
                QStringList found;
                for (const QRegularExpressionMatch& match : QRegularExpression(pattern).globalMatch(text))
                    found << match.captured(1);
                return found;
            };
            EXPECT_EQ(names(sent.body, "name=\"([^\"]+)\""), names(row.body, "'([^']+)':"));
            return;
        }
        if (row.headers == EMPTY)
            EXPECT_EQ(type, row.body.isEmpty() ? "" : "application/json");
        else
            EXPECT_EQ(type, "application/json; charset=utf-8");
        // A row without a body expects a null value. That differs from "{}", the empty object
        // DeleteTrip has to send.
        EXPECT_EQ(sent.json(), row.body.isEmpty() ? QJsonValue() : json(row.body).value());
    }
};

TEST_F(Commands, ArriveAsTheServerExpectsThem)
{
    // One reply for all requests. It repeats friend 101 and city 4, so a command that stores the
    // reply leaves the session as later rows expect it.
    backend.answer({}, R"({"user":{},"friend":{"id":101,"city":{"id":4}}})");
    for (const Case& row : cases()) {
        SCOPED_TRACE(row.line);
        // Emptied for each row, as the checks below compare exact counts and complete lists.
        backend.clearRequests();
        dialogs.spinners.clear();
        dialogs.toasts.clear();

        EXPECT_EQ(run(row.make()).replies.size(), 1);

        // An assertion that ends the test, because first() needs a list that isn't empty.
        ASSERT_EQ(backend.requests().size(), 1);
        expectAsSent(row, backend.requests().first());
        EXPECT_EQ(dialogs.spinners, row.spinner ? QStringList{*row.spinner} : QStringList());
        EXPECT_EQ(dialogs.toasts.join(""), row.toast);
    }
}

// Global because qInstallMessageHandler takes a plain function pointer, which a lambda with
// captures can't become.
QString logged;

TEST_F(Commands, EndOnceWhateverTheReplyAndLogNoSecret)
{
    // Switches on all of the app's log categories, so the search for secrets covers the debug
    // lines as well.
    QLoggingCategory::setFilterRules("solk.*=true");
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& line) { logged += line; });

    // Each entry sets up one fault for all requests. The first four disturb the transport; the
    // bodies below arrive intact but are empty, not JSON, cut short or of the wrong types, such as
    // a number where a list belongs.
    QList<std::function<void()>> faults = {[&] { backend.fail({}); }, [&] { backend.drop({}); },
                                           [&] { backend.cutOff({}); }, [&] { backend.stall({}); }};
    for (const QByteArray body : {"", "<html>", "null", "7", "[[]]", "{}", "1,2", R"({"user":{"photo":7)",
                                  R"({"user":{"photo":[1]},"friend":"x","bookings":{},"friends":7})"})
        faults << [this, body] { backend.answer({}, body); };

    // Combines each fault with each command. The checks inside are EXPECTs, since returning early
    // would leave the message handler installed for the tests that follow.
    for (const auto& fault : faults) {
        for (const Case& row : cases()) {
            // Clears the previous fault first, so that just one is in force at a time.
            backend.clearFaults();
            fault();
            int ends = 0;
            QObject caller;
            row.make()
                .onComplete(&caller, [&](const Json&) { ++ends; })
                .onError(&caller, [&](const ServiceFailure&) { ++ends; })
                .load();
            backend.settle();
            // A stalled request gets no reply, so it can end only by its time limit. The first
            // settle() handles the commands that end at once, the clock then passes the limit, and
            // the second delivers what that sets off.
            fake::clock().advance(60s);
            backend.settle();
            // Exactly one end: zero would leave the caller waiting, and two would mean that
            // completion and error were both reported or one of them was repeated.
            EXPECT_EQ(ends, 1) << row.line;
            EXPECT_FALSE(dialogs.spinner) << row.line;
        }
    }

    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules({});
    // Shows that logging did take place; with an empty log the search for secrets below would pass
    // without proving anything.
    EXPECT_TRUE(logged.contains("/sessions/create"));
    for (const QString& secret : {SOLKCommand::TOKEN, QString("pässwort"), QString("4111111111111111")})
        EXPECT_FALSE(logged.contains(secret));
}

TEST_F(Commands, OnlyAnAnswerToABookingToastsItsFailure)
{
    // Both commands fail in the same way, yet the list below holds a single toast, the one for the
    // rejected booking. The profile text must also stay as it was, since the update didn't go
    // through.
    backend.fail({});
    dialogs.toasts.clear();
    EXPECT_EQ(run(makeCommand<UpdateFriend>(FriendUpdate{.about_me = "new"})).failures.size(), 1);
    EXPECT_EQ(run(makeCommand<BookingReject>("12")).failures.size(), 1);
    EXPECT_EQ(dialogs.toasts, QStringList{"Ups! Changes could not be saved, try again."});
    EXPECT_NE(user.about_me, "new");
}

TEST_F(Commands, UpdateFriendStoresWhatItSent)
{
    const QString hobbies = user.hobbies;
    // Makes sure there is a link to lose: the update below leaves instagram out, which sends it as
    // empty and clears it. Hobbies are left out too but aren't sent, so they keep their value.
    ASSERT_FALSE(user.instagram.isEmpty());
    run(makeCommand<UpdateFriend>(
        FriendUpdate{.email = user.email, .link_skype = "sk", .experience = "A walk"}));
    EXPECT_EQ((QStringList{user.skype, user.instagram, user.experience, user.tour_description, user.hobbies}),
              (QStringList{"sk", "", "A walk", "A walk", hobbies}));
    // The email is unchanged here, so no new login is called for and no login data is stored. The
    // second update changes it, and then both happen.
    EXPECT_FALSE(user.goLogin);
    EXPECT_FALSE(storage.stores.contains("loginData"));

    run(makeCommand<UpdateFriend>(FriendUpdate{.email = "new@example.com", .city_id = "16"}));
    EXPECT_TRUE(user.goLogin);
    EXPECT_EQ((QStringList{user.email, user.loginAuto, user.city.id}),
              (QStringList{"new@example.com", "1", "16"}));
    EXPECT_EQ(storage.stores["loginData"]["user"], "new@example.com");
}

TEST_F(Commands, OutliveTheirCallerButNotTheirUser)
{
    // The caller is destroyed when this function returns, before the backend has answered. Its
    // callback must then not run, while the command itself still has to finish.
    const auto start = [this](const QString& skype) {
        QObject caller;
        makeCommand<UpdateFriend>(FriendUpdate{.email = user.email, .link_skype = skype})
            .onComplete(&caller, [](const Json&) { FAIL() << "The caller is gone"; })
            .load();
    };
    start("first");
    backend.settle();
    EXPECT_EQ(user.skype, "first");

    // Signs out with two replies still under way. Neither may write into the cleared session:
    // skype stays empty instead of becoming "second", and no conversations appear.
    start("second");
    makeCommand<GetMessagesBoard>().load();
    user.signOut();
    backend.settle();
    EXPECT_EQ(user.skype, "");
    EXPECT_TRUE(GetMessagesBoard::CONVERSATIONS.isEmpty());
    EXPECT_FALSE(dialogs.spinner);
}

TEST_F(Commands, KeepTheTokenFromOtherOrigins)
{
    // A second server with its own address, and so another origin than the backend the token
    // belongs to.
    TestBackend other;
    const auto redirectTo = [this](const QString& url) {
        // The pattern ends in "/users/2", so the redirect to users/1 further down isn't caught by
        // it again and gets the ordinary reply.
        backend.answerWith({"GET", "/users/2$"}, {307, "", {{"Location", url.toUtf8()}}});
        return run(makeCommand<GetUserCommand>());
    };
    const Outcome away = redirectTo(other.url() + "/api/v1/users/2");
    ASSERT_EQ(away.failures.size(), 1);
    EXPECT_EQ(away.failures[0].type, ServiceFailure::Type::SecurityError);
    // The error alone wouldn't show that the token stayed here; that the other server saw no
    // request at all does.
    EXPECT_TRUE(other.requests().isEmpty());

    // Redirects within the same origin still have to be followed, so refusing all of them would
    // fail here.
    EXPECT_EQ(redirectTo(backend.url() + "/api/v1/users/1").replies.value(0)["user"]["id"].text(), "1");
}

TEST_F(Commands, APaymentIsNeverSentTwiceWhenItsConnectionDrops)
{
    // The connection drops after the payment has been sent, so the client can't tell whether it
    // was carried out. A repeat on a new connection would show up as a second request and could
    // charge the card twice.
    backend.drop({"POST", "/payments$"});
    EXPECT_EQ(run(makeCommand<BookingPayment>("12", CreditCard{})).failures.size(), 1);
    EXPECT_EQ(backend.requests("POST", "/payments$").size(), 1);
}

} // namespace
