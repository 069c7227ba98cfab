/*
 * Drives the app through the tips map and the view of one tip, against the sandbox backend. A test
 * signs in, arranges answers or faults, opens a screen and compares its markers, map centre and
 * texts with values taken from the backend or from the demo data. Faults have to be set before the
 * screen that sends the request is opened. TipsMap and TipView are two names for one fixture,
 * which sorts the tests into two suites.
 */
#include "TipsJourney.h"

#include "screens/tips/FirstPosition.h"

using testing::IsEmpty;
using testing::SizeIs;

namespace {

using TipsMap = TipsJourney;
using TipView = TipsJourney;

constexpr double FALLBACK_LATITUDE = -34.583075;
constexpr double FALLBACK_LONGITUDE = -58.424062;

} // namespace

TEST_F(TipsMap, ATravellerOpensAMarkerAndGoesOnToItsAuthor)
{
    // Read from the server before the app is used, so the expected texts follow the demo data.
    const TipTrapVO tip(storedTips().first());
    app->signInAs(demo::TRAVELLER);
    app->chooseInMenu("TIPS & TRAPS", "tipstraps");
    expectMapAt(demo::LATITUDE, demo::LONGITUDE);
    EXPECT_FALSE(app->has("CREATE NEW TIP"));

    app->tapTo(tip.name, "tiptrap");
    expectMapAt(tip.latitude, tip.longitude);
    EXPECT_TRUE(app->has(tip.name.toUpper()));
    EXPECT_TRUE(app->has("Photo"));
    EXPECT_EQ(app->textOf("Category"), "Eat");
    EXPECT_EQ(app->textOf("description"), tip.comment);
    EXPECT_FALSE(app->has("Address"));

    // The row reacts even when the finger has slid off it.
    const QPointF row = app->pointOn(demo::FRIEND.name);
    app->drag(row, {499, row.y()});
    app->arriveAt("friend");
    EXPECT_TRUE(app->sees("MARINA"));

    app->backTo("tiptrap");
    EXPECT_EQ(app->textOf("description"), tip.comment);
    app->backTo("tipstraps");
    EXPECT_TRUE(app->has(tip.name));
}

TEST_F(TipsMap, WithoutAPositionItOpensAtTheFallbackPoint)
{
    using enum FakePositioning::Mode;
    app->signInAs(demo::PENDING);
    for (const auto mode : {Denied, Absent, Silent}) {
        // Leaves the map between rounds, so that the next opening looks for a position under the
        // new mode.
        app->open("discover");
        backend.clearRequests();
        fake::positioning().mode = mode;
        app->open("tipstraps");
        // Denied and Absent reach the fallback at once. Silent gives no answer at all, so the map
        // stays away until the whole wait has passed.
        if (mode == Silent) {
            EXPECT_FALSE(app->has("Map"));
            app->advance(FirstPosition::WAIT);
        }
        expectMapAt(FALLBACK_LATITUDE, FALLBACK_LONGITUDE);
        ASSERT_THAT(sent(GEOCODING), SizeIs(1));
        // Repeats the two fallback constants as text; they have to change together.
        EXPECT_EQ(sent(GEOCODING).first().parameter("latlng"), "-34.583075,-58.424062");
        EXPECT_TRUE(app->has("CREATE NEW TIP"));
    }
}

TEST_F(TipsMap, ShowsWhicheverTipsCouldBeLoadedAndEachOfThemOnce)
{
    const int own = int(storedTips().size());
    const int city = int(backend.call(demo::FRIEND.email, "GET", "cities/4/tips").json.toArray().size());
    // If both lists were equally long, the marker count couldn't tell which of them was loaded.
    ASSERT_GT(city, own);
    const struct
    {
        const char* situation;
        std::function<void()> arrange;
        int markers;
    } cases[] = {
        {"all is well", [] {}, city},
        {"geocoding fails", [&] { backend.fail(GEOCODING); }, own},
        {"no locality", [&] { backend.answer(GEOCODING, R"({"results":[{}]})"); }, own},
        {"the city's tips fail", [&] { backend.fail(CITY_TIPS); }, own},
        {"the own tips fail", [&] { backend.fail(OWN_TIPS); }, city},
        {"odd records",
         [&] {
             backend.answer(OWN_TIPS, "");
             // Only id 4 becomes a marker, as numbers written as text are accepted. The null and
             // id 1 have no coordinates, id 2 has a word for its latitude, and 95 lies beyond the
             // 90 degrees a latitude can have.
             backend.answer(CITY_TIPS, R"([null, {"id":1}, {"id":2,"latitude":"north","longitude":3},
                 {"id":3,"latitude":95,"longitude":3}, {"id":4,"latitude":"-23.55","longitude":"-46.633"}])");
         },
         1},
    };
    app->signInAs(demo::FRIEND);
    for (const auto& [situation, arrange, markers] : cases) {
        SCOPED_TRACE(situation);
        app->open("discover");
        // Ends the fault of the round before, which would otherwise add to this one.
        backend.clearFaults();
        arrange();
        app->open("tipstraps");
        EXPECT_EQ(markerCount(), markers);
    }
    EXPECT_EQ(app->takeAlert(), "");
}

TEST_F(TipsMap, LeavingEndsItsTileRequests)
{
    app->signInAs(demo::TRAVELLER);
    backend.stall({"GET", "/tiles/"});
    app->open("tipstraps");
    EXPECT_EQ(backend.stalledCount(), 6);
    app->backTo("discover");
    // The requests end while events run, so the count is polled and not read once.
    EXPECT_TRUE(QTest::qWaitFor([this] { return backend.stalledCount() == 0; }));
    EXPECT_THAT(backend.requests("GET", "/tiles/"), SizeIs(6));
}

TEST_F(TipsMap, ACitysMapIsWhereItsCreateFormStarts)
{
    app->signInAs(demo::FRIEND);
    app->open("tipstrapsData", CityVO(QJsonObject{{"id", 4}, {"latitude", "-23.56"}, {"longitude", -46.64}}));
    expectMapAt(-23.56, -46.64);
    EXPECT_GT(markerCount(), 0);
    app->tapTo("CREATE NEW TIP", "createtriptrap");
    // The form takes over the city's point. Opened without a city, as below, the map and its form
    // start at the demo position.
    expectMapAt(-23.56, -46.64);

    app->open("tipstraps");
    app->tapTo("CREATE NEW TIP", "createtriptrap");
    expectMapAt(demo::LATITUDE, demo::LONGITUDE);
}

TEST_F(TipView, AnOwnTipIsCompleteWithoutARequestAndLeadsToTheOwnProfile)
{
    // Without an image the "Photo" entry is gone, and category 13 is the one shown as
    // "Photography&Views".
    const TipTrapVO tip(storedTips().first().with("image", {}).with("tip_category_id", QJsonValue(13)));
    app->signInAs(demo::FRIEND);
    backend.clearRequests();
    app->open("tiptrap", tip);
    EXPECT_THAT(backend.requests("GET", "/api/"), IsEmpty());
    EXPECT_EQ(app->textOf("Category"), "Photography&Views");
    EXPECT_EQ(app->textOf("Enter place name"), tip.name);
    EXPECT_EQ(app->textOf("Address"), tip.address);
    EXPECT_FALSE(app->has("Photo"));
    app->tapTo(demo::FRIEND.name, "myprofile");
}

TEST_F(TipView, WithoutItsAuthorOnlyTheTitleAndTheMapShow)
{
    app->signInAs(demo::TRAVELLER);
    backend.fail({"GET", "/friends/101$"});
    app->open("tiptrap", TipTrapVO(storedTips().first()));
    // The marker needs nothing but the tip that was handed over.
    EXPECT_EQ(markerCount(), 1);
    EXPECT_FALSE(app->has("description"));
    EXPECT_EQ(app->takeAlert(), "");
}

TEST_F(TipView, NoScreenAsksTheServerAboutDataThatItWasNotGiven)
{
    app->signInAs(demo::FRIEND);
    backend.clearRequests();
    for (const ScreenData& data : {ScreenData(), ScreenData(TipTrapVO()), ScreenData(CityVO())}) {
        for (const char* screen : {"tiptrap", "edittriptrap", "tipstrapsData"}) {
            app->open(screen, data);
            EXPECT_FALSE(app->has("SAVE"));
        }
    }
    // Covers all nine openings, since the requests aren't cleared in between.
    EXPECT_THAT(backend.requests("", "/api/"), IsEmpty());
}
