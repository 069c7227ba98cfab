/*
 * Runs sign-in, registration, tokens, profile updates and access rules against a sandbox that the
 * fixture builds anew for each test, so ids such as 101 or 506 refer to its demo data. `signIn`
 * posts a multipart form, while `_box->call` takes a JSON object and acts for the email given, an
 * empty email being anonymous. Changes are read back through `get`, often as another account. The
 * refusals follow a pattern: 401 for a caller who is not recognised, 403 for a known one without
 * the right, 422 for values that are not accepted.
 */
#include "SandboxFixture.h"

#include <QDirIterator>

using SandboxAccounts = SandboxFixture;

TEST_F(SandboxAccounts, DemoAccountsSignInWithThePasswordOnly)
{
    // An account without a friend record passes with id 0 and an empty state, because `toInt()`
    // and `toString()` give these for a missing value.
    for (const auto& [account, state] :
         {std::pair{TRAVELLER, ""}, {FRIEND, "online"}, {PENDING, "pending"}}) {
        EXPECT_EQ(signIn(account.email).json()["user"]["id"].toInt(), account.userId);
        const QJsonValue user = get(account, at("users/%1", account.userId))["user"];
        EXPECT_EQ(user["friend"]["id"].toInt(), account.friendId);
        EXPECT_EQ(user["friend"]["state"].toString(), state);
    }
    // A wrong password, an unknown address and an empty form must give the same status and body,
    // so that the answer does not tell which part was wrong.
    for (const Response& refused :
         {signIn(TRAVELLER.email, "wrong"), signIn("' OR 1=1 --"), signIn("", "")}) {
        EXPECT_EQ(refused.status, 401);
        EXPECT_EQ(refused.body, R"({"error":"Invalid email or password."})");
    }
}

TEST_F(SandboxAccounts, RegistrationTakesEachAddressOnce)
{
    const auto signUp = [&](const QString& email) {
        // The name mixes accents, angle brackets, a Chinese character and an apostrophe, all of
        // which must come back unchanged at the next sign-in.
        return postForm(
            "/api/v1/registrations/create",
            {{"user[name]", "Zoë <李> O'Neil"}, {"user[email]", email}, {"user[password]", "pässword"}});
    };
    ASSERT_EQ(signUp("zoe@example.com").status, 201);
    EXPECT_EQ(signIn("Zoe@example.com", "pässword").json()["user"]["name"].toString(), "Zoë <李> O'Neil");
    // The first address differs from the registered one only in case, so it counts as a duplicate;
    // the second is refused for its form.
    for (const char* email : {"ZOE@example.com", "no address"}) {
        const Response refused = signUp(email);
        EXPECT_EQ(refused.status, 422);
        EXPECT_TRUE(refused.body.contains("email"));
    }
}

TEST_F(SandboxAccounts, SocialLoginTakesOnlyItsOwnTokens)
{
    const auto signInWith = [&](const QString& token) {
        return _box->call("", "POST", "facebook_sessions", {{"token", token}});
    };
    EXPECT_EQ(signInWith(_box->socialToken()).json["user"]["email"].toString(), SOCIAL.email);
    EXPECT_EQ(signInWith("guess").status, 401);
}

TEST_F(SandboxAccounts, ATokenOutlastsAChangeOfAddressButFitsNoOtherUser)
{
    // Taken before the address changes and sent with every request below, so only the email header
    // varies.
    const QByteArray token = _box->token(FRIEND.email).toUtf8();
    const auto put = [&](const QByteArray& email, const QString& path, const QByteArray& body) {
        // `respond` takes raw headers, which lets the email and the token disagree; `call` accepts
        // an email alone.
        return _box
            ->respond({"PUT", "/api/v1/" + path, {}, {{"Auth-Email", email}, {"Auth-Token", token}}, body})
            .status;
    };
    EXPECT_EQ(put(TRAVELLER.email, "users/1", "{}"), 401);
    // The refused address must leave the account as it was, since the next request still
    // identifies itself by the old one.
    EXPECT_EQ(put(FRIEND.email, "users/2", R"({"email":"traveller@example.com"})"), 422);
    EXPECT_EQ(put(FRIEND.email, "users/2", R"({"email":"new@example.com"})"), 200);
    EXPECT_EQ(put(FRIEND.email, "friends/101", R"({"friend[name]":"new@example.com"})"), 200);
    EXPECT_EQ(signIn("new@example.com").status, 200);
    EXPECT_EQ(signIn(FRIEND.email).status, 401);
}

TEST_F(SandboxAccounts, AnUpdateChangesWhatItSendsOrNothing)
{
    const QJsonValue before = get(FRIEND, "users/2")["user"];
    // Language 99 is refused, and the phone sent beside it must then be dropped too; the loop at
    // the end compares the phone with `before`.
    EXPECT_EQ(
        _box->call(FRIEND.email, "PUT", "users/2", {{"phone", "1"}, {"language_ids", QJsonArray{99}}}).status,
        422);
    // Fields may be nested under "user" or stand at the top level, and an empty string clears a
    // field instead of being skipped.
    _box->call(FRIEND.email, "PUT", "users/2",
               {{"user", QJsonObject{{"nationality", ""}}}, {"language_ids", QJsonArray{13}}});
    _box->call(FRIEND.email, "PUT", "friends/101",
               {{"linkedin", ""}, {"about", "New"}, {"city_id", "12"}, {"user[phone]", "63868432"}});

    const QJsonValue after = get(FRIEND, "users/2")["user"];
    EXPECT_EQ(after["nationality"], "");
    EXPECT_EQ(after["friend"]["languages"][0]["name_translations"]["en"], "Japanese");
    EXPECT_EQ(after["friend"]["linkedin_link"], "");
    EXPECT_EQ(after["friend"]["about"], "New");
    EXPECT_EQ(after["friend"]["city"]["slug"], "lisboa");
    // A field that one level lacks is undefined on both sides and compares equal, so the same list
    // serves the user and the friend object.
    for (const char* kept : {"phone", "name", "occupation", "interests"}) {
        EXPECT_EQ(after[kept], before[kept]) << kept;
        EXPECT_EQ(after["friend"][kept], before["friend"][kept]) << kept;
    }
}

TEST_F(SandboxAccounts, ContactDetailsFollowTheBooking)
{
    // Links open up before the phone does: an unfinished booking shows the links, a paid one both.
    // The last row is the host looking at their own record.
    const struct
    {
        Account viewer;
        bool seesPhone;
        bool seesLinks;
    } cases[] = {{VISITOR, false, false},
                 {SOCIAL, false, false},
                 {UNFINISHED_GUEST, false, true},
                 {PAID_GUEST, true, true},
                 {FRIEND, true, true}};
    for (const auto& [viewer, seesPhone, seesLinks] : cases) {
        SCOPED_TRACE(viewer.email);
        const QJsonValue host = get(viewer, "friends/101")["friend"];
        // `isString()` separates a withheld value, null or absent, from one that is shown, even if
        // empty.
        EXPECT_EQ(host["phone"].isString(), seesPhone);
        EXPECT_EQ(host["skype"].isString(), seesLinks);
        // `keys()` is sorted, so the expected names must be in alphabetical order. The list is
        // exact: one more public field fails the test.
        EXPECT_EQ(get(viewer, "users/1")["user"].toObject().keys(), (QStringList{"id", "name", "photo"}));
    }
}

TEST_F(SandboxAccounts, NobodyTouchesAnotherUsersRecords)
{
    const QJsonObject asTraveller{{"user_id", TRAVELLER.userId}, {"rating", 4}};
    // Rows without a body send an empty object. A row must name existing records, or a 404 could
    // take the place of the expected 403.
    const struct
    {
        const char* method;
        const char* path;
        QJsonObject body;
    } cases[] = {
        {"PUT", "users/1"},
        {"PUT", "friends/101"},
        {"POST", "friends", asTraveller},
        {"GET", "users/1/bookings"},
        {"GET", "friends/101/bookings"},
        {"POST", "friends/101/bookings", {{"booking", asTraveller}}},
        {"POST", "payments", card("4111", UNFINISHED_TRIP.id)},
        {"POST", "friends/102/payments", card()},
        {"GET", "506/payments/906/complete"},
        {"GET", "/en/bookings/507/paypal_payments/907/complete"},
        {"GET", "506/cancel"},
        {"DELETE", "trips/508"},
        {"GET", "messages?conversation%5Buser%5D=1&conversation%5Bfriend%5D=101"},
        {"POST", "messages", {{"user_id", 1}, {"friend_id", 101}, {"body", "Hi"}}},
        {"POST", "reviews", {{"friend_id", 101}, {"review", asTraveller}}},
        {"POST", "friends/101/tips"},
        {"POST", "tips/1/update"},
    };
    for (const auto& [method, path, body] : cases) {
        EXPECT_EQ(_box->call(LISBON_HOST.email, method, path, body).status, 403) << path;
        EXPECT_EQ(_box->call("", method, path, body).status, 401) << path;
    }
}

TEST_F(SandboxAccounts, StateSurvivesARestartAndHoldsNoSecretInTheClear)
{
    Options options = Options::forTests(_dir.path());
    // The data has to be on disk, both to survive `restart` and to be searched below.
    options.inMemoryDatabase = false;
    restart(options);
    const QString number = "4012888888881881";
    const QString token = _box->token(TRAVELLER.email);
    ASSERT_EQ(_box->call(TRAVELLER.email, "POST", "payments", card(number, UNFINISHED_TRIP.id)).status, 201);

    // The demo accounts must take the password of the current options, even though the database
    // was made under another one.
    options.password = "0ther-s3cret";
    restart(options);
    EXPECT_EQ(signIn(TRAVELLER.email, "0ther-s3cret").status, 200);
    EXPECT_EQ(get(TRAVELLER, "users/1/bookings")["bookings"][0]["state"], "new");
    // The address must be built from the running sandbox. The added slash stops a port such as
    // 5000 from matching 50001.
    EXPECT_TRUE(get(VISITOR, "users/1")["user"]["photo"]["url"].toString().startsWith(_box->url() + '/'));
    // Reads the files directly in the directory while the sandbox is still open, so side files of
    // the database are searched as well.
    for (QDirIterator files(_dir.path(), QDir::Files); files.hasNext();) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        for (const QString& secret : {number, token, options.password, QString(PASSWORD)})
            EXPECT_FALSE(bytes.contains(secret.toUtf8())) << secret.toStdString();
    }
}
