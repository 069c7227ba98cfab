/*
 * Follows what guests and hosts do with each other: bookings, fees, messages, push notices and
 * reviews. A booking starts as "unfinished", becomes "new" once paid, then "paid" when the host
 * completes it or "cancelled" when the host declines. SOCIAL, user 4, is the guest and FRIEND,
 * friend 101, the host, and a step by one is usually checked through the view of the other. Dates
 * count from today, so the tests do not age.
 */
#include "SandboxFixture.h"

#include <QRegularExpression>

namespace {

// `daysAhead` counts from today, and the visitor numbers go out as strings.
QJsonObject day(int daysAhead, const QString& period = "morning", int visitors = 1)
{
    return {{"scheduled_at", QDate::currentDate().addDays(daysAhead).toString("yyyy-MM-d")},
            {"period", period},
            {"visitors", QString::number(visitors)},
            {"children", "1"}};
}

class SandboxTrade : public SandboxFixture
{
protected:
    Sandbox::Reply book(const Account& who, const QJsonArray& days)
    {
        return _box->call(who.email, "POST", "friends/101/bookings",
                          {{"booking", QJsonObject{{"user_id", who.userId}, {"dates_attributes", days}}}});
    }

    /// The latest booking, as the Local Friend sees it.
    QJsonValue latest() { return get(FRIEND, "friends/101/bookings")["bookings"][0]; }

    /// Presses the button of a PayPal page, and gives the address that the browser is sent on to.
    QString payOnPage(const QString& path)
    {
        // Takes the first action attribute on the page; without one the result is empty and the
        // POST goes to an empty path.
        const QString action = QRegularExpression("action=\"([^\"]+)").match(fetch(path).body).captured(1);
        EXPECT_FALSE(action.contains("paypal_payments")) << "the app would take that for success";
        // Reads the first header of the answer as the redirect, so the sandbox must put that
        // header first. No header gives an empty string.
        return _box->respond({"POST", action}).headers.value(0).second;
    }

    // The conversation is always the one between user 4 and friend 101; `author` alone decides the
    // direction.
    int write(const Account& author, const QString& body)
    {
        return _box
            ->call(author.email, "POST", "messages", {{"user_id", "4"}, {"friend_id", "101"}, {"body", body}})
            .status;
    }
};

} // namespace

TEST_F(SandboxTrade, ABookingIsPricedPaidByCardAndAccepted)
{
    const int id =
        book(SOCIAL, {day(3, "afternoon", 3), day(4, "full day", 4)}).json["booking"]["id"].toInt();
    EXPECT_EQ(latest()["value"].toDouble(), 358.8);
    EXPECT_EQ(latest()["user"]["name"], SOCIAL.name);
    // A host cannot decline a booking that has not been paid.
    EXPECT_EQ(_box->call(FRIEND.email, "GET", at("%1/cancel", id)).status, 422);

    // The declined card gives 402 and must leave the booking unfinished, so that the next card can
    // still pay. Paying a second time gives 422.
    EXPECT_EQ(_box->call(SOCIAL.email, "POST", "payments", card("4000 0000 0000 0002", id)).status, 402);
    EXPECT_EQ(latest()["state"], "unfinished");
    EXPECT_EQ(_box->call(SOCIAL.email, "POST", "payments", card("4111", id)).status, 201);
    EXPECT_EQ(_box->call(SOCIAL.email, "POST", "payments", card("4111", id)).status, 422);
    EXPECT_EQ(latest()["state"], "new");

    // Payment 906 belongs to demo booking 506, so under this booking's id it must not be found.
    EXPECT_EQ(_box->call(FRIEND.email, "GET", at("%1/payments/906/complete", id)).status, 404);
    get(FRIEND, QString("%1/payments/%2/complete").arg(id).arg(latest()["payments"][0]["id"].toInt()));
    EXPECT_EQ(get(SOCIAL, "users/4/bookings")["bookings"][0]["state"], "paid");
    // Once accepted, the booking can no longer be declined.
    EXPECT_EQ(_box->call(FRIEND.email, "GET", at("%1/cancel", id)).status, 422);
}

TEST_F(SandboxTrade, PayPalPaysABookingThatIsThenDeclinedAndDeleted)
{
    const int id = book(SOCIAL, {day(3)}).json["booking"]["id"].toInt();
    const QString prefix = at("/en/bookings/%1/paypal_payments/", id);
    // The "<" pins the end of the amount, so 300 or 30.5 would not match. Opening the page alone
    // must not pay.
    EXPECT_TRUE(fetch(prefix + "pay").body.contains("US$ 30<"));
    EXPECT_EQ(latest()["state"], "unfinished");

    // The browser has to end up under the booking's own PayPal path, which is what the app takes
    // for success.
    EXPECT_TRUE(payOnPage(prefix + "pay").startsWith(_box->url() + prefix));
    EXPECT_EQ(latest()["state"], "new");
    EXPECT_TRUE(latest()["payments"][0]["payer_id"].isString());

    get(FRIEND, at("%1/cancel", id));
    EXPECT_EQ(latest()["state"], "cancelled");
    EXPECT_EQ(_box->call(SOCIAL.email, "DELETE", at("trips/%1", id)).status, 200);
    EXPECT_EQ(get(SOCIAL, "users/4/bookings")["bookings"], QJsonArray());
}

TEST_F(SandboxTrade, ATakenOrMalformedDayRefusesTheWholeBooking)
{
    ASSERT_EQ(book(SOCIAL, {day(3)}).status, 201);
    // With the morning of day 3 booked, a full day overlaps it. The others are a day held by a
    // demo booking, an unknown period and zero visitors.
    for (const QJsonObject& bad :
         {day(3, "full day"), day(NEW_TRIP.firstDay), day(5, "night"), day(5, "morning", 0)})
        EXPECT_EQ(book(SOCIAL, {day(9), bad}).status, 422);
    EXPECT_EQ(get(SOCIAL, "users/4/bookings")["bookings"].toArray().size(), 1);
    // An afternoon fits beside a booked morning, and a cancelled trip gives its day back.
    EXPECT_EQ(book(SOCIAL, {day(3, "afternoon"), day(CANCELLED_TRIP.firstDay)}).status, 201);
}

TEST_F(SandboxTrade, AnApplicantIsListedOnceTheFeeIsPaid)
{
    const auto apply = [&](const Account& who, const QString& fee) {
        const QJsonObject application{{"city_id", "325"}, {"name", "Åse <b>"}, {"fullday", fee}};
        return _box->call(who.email, "POST", "friends",
                          {{"user_id", QString::number(who.userId)}, {"friend", application}});
    };
    const auto listed = [&] { return get(VISITOR, "friends?city_id=oslo")["friends"].toArray().size(); };
    // A fee of 49 is refused, while 80 and 80.5 pass. The refusal must not count as an
    // application, since the same user applies again next.
    EXPECT_EQ(apply(SOCIAL, "49").status, 422);
    const QJsonValue byCard = apply(SOCIAL, "80").json["friend"];
    const QJsonValue byPayPal = apply(TRAVELLER, "80.5").json["friend"];
    // A second application is refused even while the first is still unpaid.
    EXPECT_EQ(apply(SOCIAL, "80").status, 422);
    EXPECT_EQ(listed(), 0);

    _box->call(SOCIAL.email, "POST", at("friends/%1/payments", byCard["id"].toInt()), card());
    EXPECT_EQ(listed(), 1);
    // Both applicants have the same name, so the slug must still single out the second one.
    const QString prefix = "/en/friends/" + byPayPal["slug"].toString() + "/paypal_payments/";
    EXPECT_TRUE(payOnPage(prefix + "pay").startsWith(_box->url() + prefix));
    EXPECT_EQ(listed(), 2);
}

TEST_F(SandboxTrade, AMessageIsUnreadOnlyForItsRecipient)
{
    // Compares the two times as text, which works only if their format sorts in time order. Equal
    // times count as read.
    const auto isUnread = [&](const Account& who) {
        const QString viewed =
            get(who, at("users/%1", who.userId))["user"]["last_viewed_messages"].toString();
        return get(who, "conversations")[0]["last_created_at"].toString() > viewed;
    };
    ASSERT_EQ(write(FRIEND, "Hello"), 201);
    EXPECT_TRUE(isUnread(SOCIAL));
    EXPECT_FALSE(isUnread(FRIEND));
    _box->call(SOCIAL.email, "PUT", "users/4", {{"update_last_viewed_messages", true}});
    EXPECT_FALSE(isUnread(SOCIAL));

    // Writing a message must not make the conversation unread for its own author.
    write(SOCIAL, "Olá");
    EXPECT_FALSE(isUnread(SOCIAL));
    const QJsonValue messages =
        get(FRIEND, "messages?conversation[user]=4&conversation[friend]=101")["messages"];
    // Messages come newest first, so "Hello" has moved to index 1.
    EXPECT_EQ(messages[0]["body"].toString(), "Olá");
    EXPECT_EQ(messages[1]["author"]["id"], FRIEND.userId);
}

TEST_F(SandboxTrade, PushTellsOfEachReceivedMessageOnce)
{
    const QString poll = "/push/notifications?id_user=2&app_id=" + settings().pushAppId;
    // The first poll has no `after`: it announces nothing and supplies the `last` marker from
    // which the next one continues.
    const QJsonValue subscribed = get(VISITOR, poll);
    EXPECT_EQ(subscribed["notifications"], QJsonArray());

    // User 2 is FRIEND, so only the message from SOCIAL is announced; FRIEND's own "Hi" is not.
    write(SOCIAL, "Hello");
    write(FRIEND, "Hi");
    const QJsonValue news = get(VISITOR, poll + at("&after=%1", subscribed["last"].toInt()));
    const QJsonObject expected{{"type", "message"},
                               {"params", QJsonObject{{"user_id", 4}, {"friend_id", 101}}}};
    EXPECT_EQ(news["notifications"], QJsonArray{expected});
    // Polling again from the new marker must not repeat the notice.
    EXPECT_EQ(get(VISITOR, poll + at("&after=%1", news["last"].toInt()))["notifications"], QJsonArray());
}

TEST_F(SandboxTrade, ReviewsAverageInStars)
{
    // Ratings count from 0 for one star, so 5 is out of range and is not stored. The other two are
    // one and four stars: (1 + 4) / 2 = 2.5. The newest stored review, rated 3, comes first.
    for (const int rating : {0, 3, 5}) {
        const QJsonObject review{{"user_id", "1"}, {"rating", rating}, {"remark", "Fine"}};
        _box->call(TRAVELLER.email, "POST", "reviews", {{"friend_id", "199"}, {"review", review}});
    }
    const QJsonValue host = get(VISITOR, "friends/199")["friend"];
    EXPECT_EQ(host["average_review"], 2.5);
    EXPECT_EQ(host["reviews"][0]["rating"], 3);
}
