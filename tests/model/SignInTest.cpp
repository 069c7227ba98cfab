/*
 * Follows an account from sign-in to sign-out against the sandbox backend. Signing in is a chain
 * of requests whose replies fill the shared user object, the push tags and the static token; the
 * tests compare the recorded request lines with chainOf and then look at that state. Stalled
 * requests and clock steps hold the chain at a chosen point. Later tests cover marking messages as
 * read, the profile rules, and pushed messages, which look up the other party and then report a
 * conversation through a signal.
 */
#include "model/Badges.h"
#include "model/RememberedSignIn.h"
#include "services/MessageCommands.h"
#include "support/SessionTest.h"

namespace {

using SignIn = SessionTest;

// The request lines expected for an account, in order. A friendId of 0 stands for no friend
// record, and the chain then ends one request earlier.
QStringList chainOf(const demo::Account& account)
{
    QStringList lines{"POST /api/v1/sessions/create", QString("GET /api/v1/users/%1").arg(account.userId),
                      "GET /api/v1/conversations",
                      QString("GET /api/v1/users/%1/bookings").arg(account.userId)};
    if (account.friendId != 0)
        lines << QString("GET /api/v1/friends/%1/bookings").arg(account.friendId);
    return lines;
}

TEST_F(SignIn, LoadsEachKindOfAccountInOrder)
{
    const struct
    {
        demo::Account account;
        QString state;
        qsizetype conversations, trips;
        bool pendingBookings;
    } cases[] = {{demo::PENDING, "pending", 0, 0, false},
                 {demo::FRIEND, "online", 2, 0, true},
                 {demo::TRAVELLER, "", 3, 5, false}};
    for (const auto& [account, state, conversations, trips, pendingBookings] : cases) {
        SCOPED_TRACE(account.email);
        backend.clearRequests();
        signIn(account);

        EXPECT_EQ(requestLines(), chainOf(account));
        ASSERT_EQ(signIns.replies.size(), 1);
        // Taking the reply out empties the list, so the next account again has to deliver exactly
        // one.
        EXPECT_EQ(signIns.replies.takeFirst()["email"].text(), account.email);
        EXPECT_EQ(user.first_name + ' ' + user.last_name, account.name);
        EXPECT_EQ(user.friend_id, QString::number(account.friendId));
        EXPECT_EQ(user.friend_state, state);
        EXPECT_EQ(user.city.id, account.friendId != 0 ? "4" : "");
        EXPECT_EQ(user.messages.size(), conversations);
        EXPECT_EQ(user.hasPendingMessages, conversations > 0);
        EXPECT_EQ(user.trips.value(0).size(), trips);
        EXPECT_EQ(user.reviewComplete, trips == 0);
        EXPECT_EQ(user.hasPendingBookings, pendingBookings);
        EXPECT_EQ(fake::push().tags["id_user"], QString::number(account.userId));
        EXPECT_EQ(fake::push().tags["name_user"], account.name);
        EXPECT_FALSE(dialogs.spinner);
    }
    // Three sign-ins share one initialisation of push; the tags are what follows the account.
    EXPECT_EQ(fake::push().initializations, 1);
}

TEST_F(SignIn, OnlyTheFirstTwoStepsCanFailIt)
{
    // Three ways to break a step: an error, an empty body, and JSON whose fields have the wrong
    // type.
    const QList<std::function<void(const sandbox::Match&)>> faults = {
        [&](const auto& step) { backend.fail(step); }, [&](const auto& step) { backend.answer(step, ""); },
        [&](const auto& step) { backend.answer(step, R"({"user":null,"bookings":3})"); }};
    for (const demo::Account& account : {demo::TRAVELLER, demo::FRIEND, demo::PENDING}) {
        const QStringList chain = chainOf(account);
        for (qsizetype step = 0; step < chain.size(); ++step) {
            for (const auto& fault : faults) {
                SCOPED_TRACE(chain[step]);
                user.signOut();
                signIns = {};
                backend.clearFaults();
                backend.clearRequests();
                // The path without its method, closed with $, since a user's path is also the
                // beginning of the path to that user's bookings.
                fault({"", chain[step].section(' ', 1) + '$'});
                signIn(account);

                // Steps 0 and 1 are the session and the user record; without them the chain stops
                // at the failed step and no token remains. After a failure from step 2 on, the
                // rest of the chain still runs and the sign-in succeeds.
                const bool isFatal = step < 2;
                EXPECT_EQ(requestLines(), isFatal ? chain.first(step + 1) : chain);
                EXPECT_EQ(signIns.failures.size(), isFatal ? 1 : 0);
                EXPECT_EQ(signIns.replies.size(), isFatal ? 0 : 1);
                EXPECT_EQ(user.isSignedIn(), !isFatal);
                EXPECT_EQ(SOLKCommand::TOKEN.isEmpty(), isFatal);
                EXPECT_FALSE(dialogs.spinner);
            }
        }
    }
}

TEST_F(SignIn, GivesUpAfterTenSilentSeconds)
{
    backend.stall({"POST", "/sessions/create"});
    signIn(demo::TRAVELLER);
    // The limit is reached at exactly 10000 ms, and answered is false as no reply came.
    fake::clock().advance(9999ms);
    EXPECT_TRUE(signIns.failures.isEmpty());
    fake::clock().advance(1ms);
    ASSERT_EQ(signIns.failures.size(), 1);
    EXPECT_FALSE(signIns.failures[0].answered);
}

TEST_F(SignIn, WaitsForThePositionOnlyWhereOneCanCome)
{
    using enum FakePositioning::Mode;
    // Denied stays last because the modes share one storage, where it leaves isFirstInstall as
    // false.
    for (const auto mode : {Absent, Silent, Denied}) {
        signIns = {};
        fake::positioning().mode = mode;
        signIn(demo::TRAVELLER);
        // Silent holds the reply back until POSITION_WAIT is over; for the other modes that wait
        // must not bring a second reply.
        EXPECT_EQ(signIns.replies.size(), mode == Silent ? 0 : 1);
        fake::clock().advance(SignInChain::POSITION_WAIT);
        EXPECT_EQ(signIns.replies.size(), 1);
        EXPECT_EQ(storage.stores.value("p_ft").value("isFirstInstall") == false, mode == Denied);
    }
}

TEST_F(SignIn, KeepsEveryWordOfTheName)
{
    for (const auto& [name, last] : {std::pair{"Ana Maria de Souza", "Maria de Souza"}, {"Ana", ""}}) {
        user.takeUser(QJsonObject{{"name", name}});
        EXPECT_EQ(user.first_name, "Ana");
        EXPECT_EQ(user.last_name, last);
    }
}

TEST_F(SignIn, SaysSoWhenNotificationsAreOff)
{
    fake::push().available = false;
    signIn(demo::TRAVELLER);
    EXPECT_EQ(dialogs.toasts,
              QStringList{"Please, turn on Notifications for a full application experience."});
    EXPECT_EQ(fake::push().initializations, 0);
}

TEST_F(SignIn, NothingOfTheUserOutlastsSigningOut)
{
    RememberedSignIn::remember(true, demo::FRIEND.email, demo::PASSWORD);
    signIn(demo::FRIEND);
    user.nextBooking = json("{'id':7}");
    user.signOut();

    // Joined into one text, and below added into one sum, so that a single leftover fails the
    // check.
    EXPECT_EQ(user.id + user.email + user.phone + user.friend_id + user.friend_state + user.city.id +
                  user.languages() + SOLKCommand::TOKEN + SOLKCommand::EMAIL + fake::push().tags["id_user"],
              "");
    EXPECT_EQ(user.trips.size() + user.bookings.size() + user.messages.size() +
                  GetMessagesBoard::CONVERSATIONS.size(),
              0);
    EXPECT_FALSE(user.hasPendingBookings || user.hasPendingMessages || user.nextBooking);
    // signOut keeps the remembered sign-in, whereas logout also wipes the stored password and
    // leaves CheckState as false.
    EXPECT_TRUE(RememberedSignIn::isOn());

    user.logout();
    EXPECT_EQ(storage.stores["loginData"], (QJsonObject{{"CheckState", false}}));
    EXPECT_EQ(storage.password, "");
    EXPECT_EQ(user.loginAuto, "1");
}

TEST_F(SignIn, APlainPasswordMovesToTheKeyring)
{
    storage.stores["loginData"] = {{"user", "a@b.c"}, {"pass", "old secret"}, {"CheckState", true}};
    QString password;
    // Reading hands over the plain password and takes pass out of loginData, while user and
    // CheckState stay. The result comes through a callback, hence the settle before the check.
    RememberedSignIn::readPassword(&owner, [&](const QString& read) { password = read; });
    backend.settle();
    EXPECT_EQ(password, "old secret");
    EXPECT_EQ(storage.stores["loginData"], (QJsonObject{{"user", "a@b.c"}, {"CheckState", true}}));
}

TEST_F(SignIn, ReadingMessagesIsSilentAndClearsTheBadge)
{
    signIn(demo::TRAVELLER);
    EXPECT_EQ(std::ranges::count_if(user.messages, [](const Json& record) { return ChatVO(record).unread; }),
              1);
    dialogs.spinners.clear();

    // The first attempt to mark messages as read fails, so the badge has to stay; the second
    // succeeds and clears it. Neither may show a spinner or a toast.
    backend.fail({"PUT", "/users/", 1});
    for (const bool stillPending : {true, false}) {
        user.readMessages();
        backend.settle();
        EXPECT_EQ(user.hasPendingMessages, stillPending);
        EXPECT_FALSE(NativeDialogs::blockSpinner());
    }
    EXPECT_TRUE(dialogs.spinners.isEmpty());
    EXPECT_TRUE(dialogs.toasts.isEmpty());
}

// Two readings overlap and the first is stalled. Silence has to be tracked per reading: a plain
// flag would be switched off when the second ends, while the first is still under way.
TEST_F(SignIn, OverlappingReadingsEachKeepTheirOwnSilence)
{
    signIn(demo::TRAVELLER);
    dialogs.toasts.clear();
    backend.stall({"PUT", "/users/", 1});
    user.readMessages();
    user.readMessages();
    backend.settle();
    EXPECT_TRUE(NativeDialogs::blockSpinner()) << "the later reading has ended, the first not";

    backend.release();
    backend.settle();
    EXPECT_FALSE(NativeDialogs::blockSpinner());
    EXPECT_TRUE(dialogs.toasts.isEmpty());
}

// With a friend's friend_id the profile needs skype; with "0" the same user without skype counts
// as complete. Badges::profileComplete is called after each change to have the flag worked out
// again.
TEST_F(SignIn, AProfileIsCompleteByTheRulesOfItsRole)
{
    signIn(demo::FRIEND);
    EXPECT_TRUE(user.profileComplete);
    user.skype = "";
    Badges::profileComplete();
    EXPECT_FALSE(user.profileComplete);
    user.friend_id = "0";
    Badges::profileComplete();
    EXPECT_TRUE(user.profileComplete);
}

// Adds the path of a pushed message: push() emits a notification, the other party is loaded, and
// conversationReady adds the chat to opened.
class PushedMessages : public SessionTest
{
protected:
    PushedMessages()
    {
        QObject::connect(&user.notifications, &PushNotifications::conversationReady, &owner,
                         [this](const ChatVO& chat) { opened << chat; });
    }

    void push(const QByteArray& type, const QByteArray& friendId = "101")
    {
        emit fake::push().notified(
            json("{'type':'" + type + "','params':{'user_id':1,'friend_id':'" + friendId + "'}}")
                .value()
                .toObject());
        backend.settle();
    }

    QList<ChatVO> opened;
};

// The loaded side depends on who is signed in: a traveller gets the friend and user stays null, a
// friend gets the traveller and friend_ stays null.
TEST_F(PushedMessages, LoadTheOtherParty)
{
    signIn(demo::TRAVELLER);
    push("message");
    EXPECT_TRUE(user.hasNotifications);
    signIn(demo::FRIEND);
    push("message");

    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[0].userId + '/' + opened[0].friendId, "1/101");
    EXPECT_EQ(opened[0].city(), "São Paulo");
    EXPECT_TRUE(opened[0].user.isNull());
    EXPECT_EQ(opened[1].user["name"].text(), demo::TRAVELLER.name);
    EXPECT_TRUE(opened[1].friend_.isNull());
}

TEST_F(PushedMessages, ThatLeadNowhereLeaveNoFlag)
{
    signIn(demo::TRAVELLER);
    backend.clearRequests();
    // A booking notification sends no request; the message below does, and its failure must leave
    // no flag either.
    push("booking");
    EXPECT_FALSE(user.hasNotifications);
    EXPECT_TRUE(backend.requests().isEmpty());

    backend.fail({"GET", "/friends/101"});
    push("message");
    EXPECT_FALSE(user.hasNotifications);
    EXPECT_TRUE(opened.isEmpty());
}

// Two notifications are under way at once. The failure of the second must not cancel the first,
// which opens its conversation once its reply arrives.
TEST_F(PushedMessages, EachOpensItsConversationWhenItsPartyAnswers)
{
    signIn(demo::TRAVELLER);
    backend.stall({"GET", "/friends/101"});
    push("message");
    // Nobody has this id, so the later notification leads nowhere.
    push("message", "999");
    EXPECT_TRUE(opened.isEmpty());

    backend.release();
    backend.settle();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].friendId, "101");
}

// The chain is held at its third request; a message pushed meanwhile is kept and opens its
// conversation after the release.
TEST_F(PushedMessages, WaitForARunningSignIn)
{
    backend.stall({"GET", "/conversations"});
    signIn(demo::TRAVELLER);
    push("message");
    EXPECT_TRUE(opened.isEmpty());
    backend.release();
    backend.settle();
    EXPECT_EQ(opened.size(), 1);
}

} // namespace
