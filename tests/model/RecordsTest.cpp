/*
 * Tests how loosely typed JSON replies become records: reading values of unexpected types, sharing
 * text instead of copying it, and deriving dates, cities and photo addresses. Malformed or absent
 * input yields null, empty, zero or the current time here, and no test expects an error.
 */
#include "model/PhotoAddresses.h"
#include "model/screens/ScreenData.h"
#include "support/SessionTest.h"

namespace {

using Records = SessionTest;

TEST_F(Records, ValuesAreReadWhateverTheirType)
{
    const Json record =
        json("{'id':4000000000,'lat':-23.5,'rate':'3.9','big':1e99,'empty':'','nan':'nan','list':[1]}");
    // This id is beyond a signed 32-bit int and must become neither negative nor an exponent.
    EXPECT_EQ(record["id"].text(), "4000000000");
    EXPECT_EQ(record["lat"].text(), "-23.5");
    // Fractions are cut off, and 1e99 must not wrap to a negative number.
    EXPECT_EQ(record["rate"].integer(), 3);
    EXPECT_GT(record["big"].integer(), 0);
    EXPECT_EQ(record["nan"].integer(), 0);
    // A null text tells a list or a missing value from an empty string, and lookups chained
    // through absent keys end in null as well.
    EXPECT_FALSE(record["empty"].text().isNull());
    EXPECT_TRUE(record["list"].text().isNull());
    EXPECT_TRUE(record["missing"]["deeper"].at(3).text().isNull());

    EXPECT_EQ(json("'a.jpg'").picture("thumb_url"), "a.jpg");
    EXPECT_EQ(json("{'url':'a.jpg','thumb_url':'t.jpg'}").picture("thumb_url"), "t.jpg");
    EXPECT_EQ(json("7").picture(), "");
}

// A record that takes a text of a reply of megabytes must not copy it: the UI thread would stall.
TEST_F(Records, TextsAreSharedWithTheReplyAndCopiesOfIt)
{
    const Json reply = json("{'friends':[{'about':'I bake'}]}");
    const Json copy = reply;
    const QString about = reply["friends"].at(0)["about"].text();
    EXPECT_EQ(about, "I bake");
    // isSharedWith is true only when both strings use the same buffer, so equal text would not be
    // enough.
    EXPECT_TRUE(about.isSharedWith(reply["friends"].records().value(0)["about"].text()));
    EXPECT_TRUE(about.isSharedWith(copy["friends"].list().value(0)["about"].textOrEmpty()));
    EXPECT_TRUE(about.isSharedWith(reply.with("other", QJsonValue(1))["friends"].at(0)["about"].text()));
    EXPECT_EQ(reply.with("other", QJsonValue(1))["other"].integer(), 1);
    // Setting Undefined takes the key out of the record.
    EXPECT_FALSE(reply.with("friends", QJsonValue(QJsonValue::Undefined))["friends"].isList());
    EXPECT_TRUE(Json(reply.value()) == reply);
}

TEST_F(Records, ABookingSpansItsEarliestToItsLatestDay)
{
    // The days need comparing as dates: as text, "2031-10-2" would sort before "2031-9-30". The
    // chosen days keep their spelling, and the null entry is passed over.
    const BookingVO booking(
        json("{'id':9,'state':'new','city':{'id':4,'name':'Rome'},'dates':[{'scheduled_at':"
             "'2031-10-2'},{'scheduled_at':'2031-9-30'},null,{'scheduled_at':'2031-10-01'}]}"));
    EXPECT_EQ((QStringList{booking.id, booking.name, booking.start_date, booking.end_date}),
              (QStringList{"9", "new", "2031-9-30", "2031-10-2"}));
    EXPECT_EQ((QStringList{booking.cityVO.ids, booking.cityVO.country, booking.cityVO.raw["city"].text()}),
              (QStringList{"4", "Rome", "Rome"}));
}

// Zone and fraction are ignored, so the three spellings give 10:11:12 local time. Unreadable text
// gives the clock's current time.
TEST_F(Records, AConversationTakesItsTimeAsLocal)
{
    for (const QString time :
         {"2015-09-08T10:11:12.345Z", "2015-09-08T10:11:12.000+02:00", "2015-09-08T10:11:12Z"})
        EXPECT_EQ(ChatVO(QJsonObject{{"last_created_at", time}}).date, QDateTime({2015, 9, 8}, {10, 11, 12}));
    EXPECT_EQ(ChatVO(json("{'last_created_at':'soon'}")).date, fake::clock().now());
}

// The prefix goes directly before the file name, after the last slash if there is one, and an
// empty address stays empty.
TEST_F(Records, SmallerPhotosLieBesideTheOriginal)
{
    EXPECT_EQ(Utils::getSmallPhotoURL("https://s.example/users/a.jpg"),
              "https://s.example/users/small_a.jpg");
    EXPECT_EQ(Utils::getThumbPhotoURL("a.jpg"), "thumb_a.jpg");
    EXPECT_EQ(Utils::getThumbPhotoURL({}), "");
}

} // namespace
