/*
 * Checks the rules behind the cards and the price filter without opening a screen: how a raw
 * record becomes the stars, name, picture and price of a FriendSummary, and how prices map to
 * slider positions and back. Most summaries are built from a record with a single field, so the
 * other fields are missing and cannot affect the result.
 */
#include "screens/discovery/FriendSummary.h"
#include "screens/discovery/PriceRange.h"
#include "support/FakePlatform.h"

#include <gmock/gmock.h>

namespace {

class FriendSummaries : public testing::Test
{
protected:
    static FriendSummary card(const QString& key, const QJsonValue& value)
    {
        return FriendSummary::forCard(QJsonObject{{key, value}});
    }

    DeviceStorage storage;
    // Built from storage, so storage has to be declared first: members are constructed in the
    // order of their declaration.
    Platform platform{fakeParts(exampleSettings(), storage)};
};

} // namespace

TEST_F(FriendSummaries, AnyAverageAboveZeroLightsAStar)
{
    // Averages are rounded down, but anything above zero lights at least one star and nothing
    // lights more than five. A null average lights none, while Undefined leaves the key out of the
    // record and lights one.
    const QList<std::pair<QJsonValue, int>> cases = {
        {0, 0},
        {0.5, 1},
        {1.9, 1},
        {2, 2},
        {"4.9", 4},
        {5, 5},
        {-3, 0},
        {1e300, 5},
        {QJsonValue(), 0},
        {QJsonValue::Undefined, 1},
    };
    for (const auto& [average, lit] : cases)
        EXPECT_EQ(card("average_review", average).stars + 1, lit) << qPrintable(Json(average).text());
}

TEST_F(FriendSummaries, ACardShowsTheFirstNameAndAProfileTheNicknameOrAllOfIt)
{
    EXPECT_EQ(card("name", "Conceiçãoo da Silva").name, "CONCEIÇÃOO");
    // Ten letters fit, as the name above shows. Eleven are cut to nine and "...".
    EXPECT_EQ(card("name", "Maximiliano").name, "MAXIMILIA...");
    EXPECT_EQ(FriendSummary::forProfile(QJsonObject{{"name", "Ana Lee"}, {"nickname", ""}}).name, "ANA LEE");
    EXPECT_EQ(FriendSummary::forProfile(QJsonObject{{"name", "Ana Lee"}, {"nickname", "Nan"}}).name, "NAN");
}

TEST_F(FriendSummaries, PicturesAndFeesComeInSeveralForms)
{
    EXPECT_EQ(card("image", "https://a/b.jpg").pictureUrl, "https://a/small_b.jpg");
    EXPECT_EQ(card("image", QJsonObject{{"url", "https://a/b.jpg"}}).pictureUrl, "https://a/small_b.jpg");
    EXPECT_EQ(card("image", QJsonValue()).pictureUrl, Platform::settings().defaultAvatarUrl);
    // A fee may be text or a number. Needless decimals go, and text that is no real number gives
    // no price at all.
    EXPECT_EQ(card("fees", QJsonObject{{"halfday", "75.0"}}).price, "FROM US$ 75");
    EXPECT_EQ(card("fees", QJsonObject{{"halfday", 62.5}}).price, "FROM US$ 62.5");
    EXPECT_EQ(card("fees", QJsonObject{{"halfday", "nan"}}).price, "");
}

TEST(PriceRanges, EveryPriceSurvivesTheWayThroughTheSlider)
{
    DoubleSlider slider;
    for (int price = 37; price <= 250; ++price) {
        // Both knobs stand at the same price, so a rounding error on either side of any whole
        // dollar from 37 to 250 would show.
        slider.setValue(PriceRange{price, price}.knobs());
        EXPECT_EQ(PriceRange::at(slider.value()).min, price);
        EXPECT_EQ(PriceRange::at(slider.value()).max, price);
    }
}
