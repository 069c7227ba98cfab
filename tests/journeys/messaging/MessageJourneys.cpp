/*
 * Plays both sides of a conversation: a signed-in traveller writes and polls through the app,
 * while the host, or the traveller on a second device, writes straight to the sandbox backend.
 * Tests then compare the lines on screen, in order, with what both sides wrote. Held, failed or
 * canned replies set up the races, and a test advances the clock itself, so that it decides when
 * the next poll falls. A second fixture checks the board that lists the conversations, its order
 * and its unread marks.
 */
#include "support/Journey.h"

#include "kit/pictures/Bitmap.h"
#include "languages/Messages.h"
#include "model/city/CityCatalogue.h"
#include "screens/messaging/MessagesScreen.h"

#include <QJsonDocument>

using testing::ElementsAre;

namespace {

constexpr const char* INPUT = "Send a Message";
const sandbox::Match POLL{"GET", "/messages$"};
const sandbox::Match SEND{"POST", "/messages$"};

/// Between TRAVELLER and UNFINISHED_HOST, who have not written to each other yet.
class Conversation : public Journey
{
protected:
    static constexpr demo::Account HOST = demo::UNFINISHED_HOST;

    // Signing in comes first because opening the conversation, and the requests that follow from
    // it, need a user.
    Conversation() { app->signInAs(demo::TRAVELLER); }

    // Builds the chat from the traveller's user id and the host's friend id, the same pair that
    // writeAs() posts to, so that both reach one conversation.
    void open()
    {
        ChatVO chat(QString::number(demo::TRAVELLER.userId), QString::number(HOST.friendId));
        chat.friend_ = friendRecord(HOST);
        app->open("messages", chat);
    }

    // Bypasses the app, which therefore learns of the message from its next poll at the earliest.
    // The pair of ids stays the same whoever writes; the author is told by the account that makes
    // the call.
    void writeAs(const demo::Account& author, const QString& body)
    {
        backend.call(author.email, "POST", "messages",
                     {{"user_id", demo::TRAVELLER.userId}, {"friend_id", HOST.friendId}, {"body", body}});
    }

    void send(const QString& text)
    {
        app->type(INPUT, text);
        app->tap("SEND");
    }

    void awaitPoll() { app->advance(MessagesScreen::POLL_PAUSE); }
    // Faults are cleared before the held requests go on, so that whatever the app requests in
    // response meets a normal backend.
    void release()
    {
        backend.clearFaults();
        backend.release();
        app->settle();
    }

    /// Every text of these tests begins with "#".
    QStringList lines() { return app->texts().filter(QRegularExpression("^#")); }
    qsizetype polls() { return backend.requests(POLL.method, POLL.path).size(); }

    // Replaces the reply to polls with messages numbered from count down to 1, newest first, all
    // by the host. The text grows with id % 9, so rows differ in height: 2000 % 9 is 2, which
    // gives "#2000 and so on and so on".
    void serveHistory(int count)
    {
        QJsonArray messages;
        for (int id = count; id > 0; --id) {
            messages << QJsonObject{{"id", id},
                                    {"body", QString("#%1").arg(id) + QString(" and so on").repeated(id % 9)},
                                    {"created_at", "2020-01-01T10:00:00.000Z"},
                                    {"author", QJsonObject{{"id", HOST.userId}, {"name", HOST.name}}}};
        }
        backend.answer(POLL, QJsonDocument(QJsonObject{{"messages", messages}}).toJson());
    }

    // True if the first item with this text shows in its full height, give or take less than a
    // pixel. A text that has no item gives null from value(0), and so false.
    bool isInSight(const QString& part)
    {
        QQuickItem* line = app->findAll(Target::containing(part)).value(0);
        return line && qAbs(scene::exposedRect(line).height() - line->height()) < 1;
    }
};

class Board : public Journey
{
protected:
    QStringList names()
    {
        return app->texts().filter(QRegularExpression("^(MARINA|BEATRIZ|THIAGO|INÊS|CAIO)"));
    }
};

} // namespace

TEST_F(Conversation, TwoWritersAtOnceSeeEveryMessageOnce)
{
    open();
    writeAs(HOST, "#h1");
    send("#t1");
    writeAs(HOST, "#h2");
    send("#same");
    send("#same");
    // The host's lines are missing as no poll has run since they were written. The poll below puts
    // them in the server's order, between the lines that the app already shows.
    EXPECT_THAT(lines(), ElementsAre("#t1", "#same", "#same"));
    awaitPoll();
    EXPECT_THAT(lines(), ElementsAre("#h1", "#t1", "#h2", "#same", "#same"));

    // A poll overtakes a send, and brings the same words from the other party and some from another device.
    backend.stall(SEND);
    // The held send reaches the server last, so the final order is the host's "#ok", then "#web",
    // then the traveller's "#ok". Matching by text alone would take the host's "#ok" for the one
    // still under way and lose a line.
    send("#ok");
    writeAs(HOST, "#ok");
    writeAs(demo::TRAVELLER, "#web");
    awaitPoll();
    release();
    awaitPoll();
    const QStringList all = {"#h1", "#t1", "#h2", "#same", "#same", "#ok", "#web", "#ok"};
    EXPECT_EQ(lines(), all);

    // The host reads the same conversation from the other end and must find the same order.
    app->open("login");
    app->signInAs(HOST);
    app->chooseInMenu("MY MESSAGE BOARD", "notifications");
    app->tapTo("TOM WALKER", "messages");
    EXPECT_EQ(lines(), all);
    EXPECT_FALSE(app->has("BOOK NOW"));
}

TEST_F(Conversation, WhatIsSentBeforeTheHistoryHasLoadedStaysBelowIt)
{
    writeAs(demo::TRAVELLER, "#old");
    // The empty method lets this hold both the GET of the history and the POST of the new message.
    backend.stall({"", "/messages$"});
    open();
    send("#new");
    release();
    EXPECT_THAT(lines(), ElementsAre("#old", "#new"));
    awaitPoll();
    EXPECT_THAT(lines(), ElementsAre("#old", "#new"));
}

TEST_F(Conversation, AFailedSendReturnsToTheInput)
{
    open();
    // The input is still empty here, so the tap must not cause a request.
    app->tap("SEND");
    EXPECT_TRUE(backend.requests(SEND.method, SEND.path).isEmpty());

    backend.stall(SEND);
    send("#lost");
    app->type(INPUT, "newer");
    // Long enough for the held send to be given up. Its text then goes back in front of what was
    // typed meanwhile, giving "#lost newer", and its line leaves the conversation.
    app->advance(1min);
    EXPECT_EQ(app->takeAlert(), Messages::ConnectionError);
    EXPECT_EQ(app->textOf(INPUT), "#lost newer");
    EXPECT_FALSE(app->has("#lost"));

    backend.clearFaults();
    writeAs(HOST, "#next");
    app->tap("SEND");
    awaitPoll();
    EXPECT_THAT(lines(), ElementsAre("#next", "#lost newer"));
}

TEST_F(Conversation, AFailedSendIsAlertedAfterLeavingToo)
{
    open();
    backend.stall(SEND);
    send("#lost");
    app->backTo("discover");
    app->advance(1min);
    EXPECT_EQ(app->takeAlert(), Messages::ConnectionError);
}

TEST_F(Conversation, PollsOneAtATimeThroughFailuresUntilItIsLeft)
{
    // The 1 limits the fault to the first poll. The second, exactly one pause later, succeeds and
    // brings the line.
    backend.fail({POLL.method, POLL.path, 1});
    writeAs(HOST, "#hello");
    open();
    app->advance(MessagesScreen::POLL_PAUSE - 1ms);
    EXPECT_EQ(polls(), 1);
    app->advance(1ms);
    EXPECT_THAT(lines(), ElementsAre("#hello"));

    backend.stall(POLL);
    // The third poll is held, and during these 20 seconds no fourth may start beside it. After the
    // screen is left, the released reply must not start another round either, so the count stays
    // at 3.
    app->advance(20s);
    EXPECT_EQ(polls(), 3);
    app->key(Qt::Key_Back);
    release();
    app->advance(20s);
    EXPECT_EQ(polls(), 3);
}

TEST_F(Conversation, MarkingItReadStaysSilentThoughACityPagesToItsEndMeanwhile)
{
    // Holds the update that marks the conversation as read, so that it is still under way while
    // two other screens open.
    backend.stall({"PUT", "/users/"});
    open();
    const QString viewedBefore = user().last_viewed_messages;

    const QList<CityVO> cities = CityCatalogue::cities();
    app->open("city", *std::ranges::find(cities, QString(demo::HOME_CITY_SLUG), &CityVO::id));
    EXPECT_EQ(backend.requests("GET", "/friends$").size(), 3);
    app->open("discover");
    // The block on the spinner has to last as long as the held update, whatever the city's own
    // three page requests did in between.
    EXPECT_TRUE(NativeDialogs::blockSpinner());

    release();
    EXPECT_NE(user().last_viewed_messages, viewedBefore);
    EXPECT_FALSE(app->sees(Messages::UpdateSuccessful));
    EXPECT_FALSE(NativeDialogs::blockSpinner());
}

TEST_F(Conversation, ALongOneMakesRowsOnlyForWhatShowsAndKeepsThem)
{
    serveHistory(2000);
    open();
    app->advance(1s);
    EXPECT_TRUE(isInSight("#2000"));
    EXPECT_LT(lines().size(), 30);
    // A QPointer turns null when its item is destroyed, so the comparison after the next poll
    // fails if the row was rebuilt instead of kept.
    const QPointer<QQuickItem> last = app->find(Target::containing("#2000"));

    serveHistory(2001);
    awaitPoll();
    EXPECT_TRUE(isInSight("#2001"));
    EXPECT_EQ(app->find(Target::containing("#2000")), last.data());

    // A poll without news leaves a reader where they are.
    app->wheel({250, 400}, 20);
    awaitPoll();
    EXPECT_FALSE(isInSight("#2001"));
    // Unlike a poll, sending a message of one's own brings the reader back to the end.
    send("#mine");
    app->advance(1s);
    EXPECT_TRUE(isInSight("#mine"));
}

TEST_F(Conversation, APushOpensItsConversationButDisturbsNoTyping)
{
    writeAs(HOST, "#pushed");
    app->pushMessage(demo::TRAVELLER, HOST);
    app->arriveAt("messages");
    EXPECT_THAT(lines(), ElementsAre("#pushed"));

    app->type(INPUT, "half");
    // Neither a push for this conversation nor one for another may take the screen or the input
    // while "half" is unfinished. Polling goes on meanwhile and adds "#more".
    app->pushMessage(demo::TRAVELLER, HOST);
    app->pushMessage(demo::TRAVELLER, demo::FRIEND);
    writeAs(HOST, "#more");
    awaitPoll();
    app->typeText(" done");
    EXPECT_EQ(app->textOf(INPUT), "half done");
    EXPECT_THAT(lines(), ElementsAre("#pushed", "#more"));
    EXPECT_FALSE(user().hasNotifications);

    // Return ends the typing, so the next push is free to open the other conversation.
    app->key(Qt::Key_Return);
    app->pushMessage(demo::TRAVELLER, demo::FRIEND);
    app->arriveAt("messages");
    EXPECT_TRUE(app->sees(demo::FRIEND.name));
    EXPECT_FALSE(app->sees(HOST.name));
    app->backTo("discover");
}

TEST_F(Conversation, BadInputShowsSafely)
{
    // Forgets earlier requests, so that the count of 0 below speaks for the screen opened without
    // a friend.
    backend.clearRequests();
    app->open("messages", FriendData());
    EXPECT_FALSE(app->has("SEND"));
    app->backTo("discover");
    EXPECT_EQ(polls(), 0);

    // Mixes an id given as a string, an author that is a number, a null and an empty object. One
    // line must remain, with its tags shown as plain characters, and the second poll must not
    // double it.
    backend.answer(POLL, R"({"messages": [{"id": "2", "body": "#<b>x</b>", "author": 1}, null, {}]})");
    open();
    awaitPoll();
    EXPECT_THAT(lines(), ElementsAre("#<b>x</b>"));
}

TEST_F(Board, ReadingAConversationClearsItsMarkAndTheBadge)
{
    app->signInAs(demo::TRAVELLER);
    app->chooseInMenu("MY MESSAGE BOARD", "notifications");
    // Finds the row anew on each call, because the board is left and entered again between the two
    // checks. The colour belongs to the parent of the name.
    const auto colour = [&] {
        return app->find("MARINA DUARTE")->parentItem()->property("color").value<QColor>();
    };
    EXPECT_EQ(colour(), QColor(0xFFE697));
    EXPECT_TRUE(user().hasPendingMessages);

    app->tapTo("MARINA DUARTE", "messages");
    EXPECT_FALSE(user().hasPendingMessages);
    EXPECT_FALSE(app->sees(Messages::UpdateSuccessful));
    app->tapTo("Back", "notifications");
    EXPECT_EQ(colour(), QColor(0xEEEEEE));
}

TEST_F(Board, HasOneRowForEachPairWithTheUnreadAndThenTheLatestFirst)
{
    app->signInAs(demo::TRAVELLER);
    // The pair 1 and 103 comes twice, the second time with its ids as strings, and must make one
    // row. Unread pairs lead: 103 from July, then 105 from February, although 104 has a later
    // message from June.
    backend.answer({"GET", "/conversations$"}, R"([
        {"user_id": 1, "friend_id": 101, "last_created_at": "2020-05-01T10:00:00"},
        {"user_id": 1, "friend_id": 103, "last_created_at": "2020-01-01T10:00:00"},
        {"user_id": 1, "friend_id": 104, "last_created_at": "2020-06-01T10:00:00"},
        {"user_id": "1", "friend_id": "103", "last_created_at": "2020-07-01T10:00:00", "unread": true},
        {"user_id": 1, "friend_id": 105, "last_created_at": "2020-02-01T10:00:00", "unread": true},
        {"user_id": 1, "friend_id": 199}, {"user_id": 1, "friend_id": 99999}, {"user_id": 1}, null])");
    app->open("notifications");
    EXPECT_THAT(names(), ElementsAre("INÊS CARVALHO", "BEATRIZ NOGUEIRA", "CAIO FERRAZ", "THIAGO MOREIRA",
                                     "MARINA DUARTE"));

    // The one without a picture shows the default.
    app->advance(1s);
    EXPECT_TRUE(app->find("CAIO FERRAZ")->findChild<Bitmap*>()->hasSource());
    app->tapTo("CAIO FERRAZ", "messages");
}

TEST_F(Board, OnlyAnAnswerSaysThatItIsEmpty)
{
    app->signInAs(demo::SOCIAL);
    // Fails one request, so the first visit has no answer and must not invite the user to send a
    // first message. The second visit gets an answer without conversations, and does.
    backend.fail({"GET", "/conversations$", 1});
    app->open("notifications");
    EXPECT_FALSE(app->has("Discover"));
    app->backTo("discover");

    app->open("notifications");
    EXPECT_TRUE(app->sees("Go ahead and send your first message !"));
    app->tapTo("Discover", "discover");
}
