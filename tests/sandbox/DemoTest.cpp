/*
 * Checks the demo data as an anonymous visitor sees it: which cities have hosts, how a long list
 * is paged and which city a position belongs to. The city list is read straight from the assets,
 * so the sandbox is compared with its source.
 */
#include "SandboxFixture.h"

using SandboxDemo = SandboxFixture;

TEST_F(SandboxDemo, EveryCityButTheEmptyOnesHasLocalFriends)
{
    QFile catalogue(SOLK_SOURCE_DIR "/assets/cities.json");
    ASSERT_TRUE(catalogue.open(QIODevice::ReadOnly));
    QStringList empty;
    for (const QJsonValue city : QJsonDocument::fromJson(catalogue.readAll()).array()) {
        if (get(VISITOR, "friends?city_id=" + city["slug"].toString())["friends"].toArray().isEmpty())
            empty << city["slug"].toString();
    }
    // Compared as lists, so `EMPTY_CITY_SLUGS` must keep the order of cities.json.
    EXPECT_EQ(empty, QStringList(EMPTY_CITY_SLUGS.begin(), EMPTY_CITY_SLUGS.end()));
}

TEST_F(SandboxDemo, TheHomeCityComesInPagesOfDistinctPeople)
{
    QList<qsizetype> sizes;
    QSet<QString> firstNames;
    for (int page = 1; page <= 4; ++page) {
        const QJsonArray hosts =
            get(VISITOR, at("friends?city_id=sao-paulo&page=%1", page))["friends"].toArray();
        sizes << hosts.size();
        for (const QJsonValue host : hosts)
            firstNames << host["name"].toString().section(' ', 0, 0);
    }
    // 25 + 25 + 8 makes 58 hosts, and a page past the end is an empty list with status 200. The
    // set below shrinks if a first name repeats on any page.
    EXPECT_THAT(sizes, testing::ElementsAre(25, 25, 8, 0));
    EXPECT_EQ(firstNames.size(), HOME_CITY_FRIENDS);
}

TEST_F(SandboxDemo, GeocodingNamesTheNearestCity)
{
    const auto device = settings().fixedPosition.value();
    // Longitude must wrap: from -179 to Seoul, near 127, is 54 degrees, not 306. A latitude over
    // 90 or plain text finds nothing.
    const std::pair<QString, QString> cases[] = {
        {QString("%1,%2").arg(device.latitude).arg(device.longitude), "São Paulo"},
        {"48.8%2C2.1", "Paris"},
        {"35,-179", "Seul"},
        {"91,0", ""},
        {"here", ""}};
    for (const auto& [position, city] : cases) {
        const QJsonValue result = get(VISITOR, "/maps/api/geocode/json?latlng=" + position)["results"][0];
        EXPECT_EQ(result["address_components"][0]["long_name"].toString(), city);
    }
}
