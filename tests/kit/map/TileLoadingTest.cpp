/*
 * Drives a map view against a local sandbox server and judges it by the requests the server saw
 * and the colours of the grabbed picture. A test sets how the server answers, opens the map, moves
 * it by simulated touch or wheel, and waits for the loading to end. Two further tests use the tile
 * cache alone, without view or server.
 */
#include "kit/map/TiledMap.h"
#include "platform/Network.h"
#include "sandbox/Sandbox.h"
#include "support/Headless.h"
#include "support/QmlFixture.h"

#include <QBuffer>

using testing::Each;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

constexpr QRgb RED = 0xFFFF0000;
constexpr QRgb BLUE = 0xFF0000FF;
constexpr QRgb BLANK = 0xFFEBE7DF;
constexpr TileId HOME{16, 24281, 37178};

QString pathOf(TileId tile)
{
    return QString("/%1/%2/%3.png").arg(tile.z).arg(tile.x).arg(tile.y);
}

QByteArray plainTile(QRgb color)
{
    QImage image(256, 256, QImage::Format_RGB32);
    image.fill(color);
    QBuffer file;
    image.save(&file, "PNG");
    return file.data();
}

/// A map of 500 by 500 on the middle of HOME, so that 3 by 3 tiles show and 5 by 5 load. They are red.
class TileLoadingTest : public QmlFixture
{
protected:
    TileLoadingTest() : QmlFixture({640, 1136}) { server.answer({"GET", "png"}, plainTile(RED)); }

    void open()
    {
        QStringList mirrors;
        for (const char* mirror : {"/a", "/b", "/c", "/d"})
            mirrors << server.url() + mirror + "/tiles/1.0.0/osm/${z}/${x}/${y}.png";
        map = std::make_unique<TiledMap>(mirrors, MapTransformation{HOME.worldRect().center(), 0.25},
                                         MapLimits{1.0 / 65536, 1, TileId().worldRect()});
        load("MapView { width: 500; height: 500 }", {{"map", QVariant::fromValue(map.get())}});
    }

    void finishLoading()
    {
        ASSERT_TRUE(waitUntil([] { return Platform::network().pendingCount() == 0; }));
        ui.settle();
    }

    [[nodiscard]] bool stalls(int count)
    {
        return waitUntil([&] { return server.stalledCount() == count; });
    }

    [[nodiscard]] QList<TileId> requested() const
    {
        QList<TileId> tiles;
        for (const sandbox::Request& request : server.requests()) {
            // Without ".png", the last three parts are z, x and y, whichever mirror's prefix the
            // path began with.
            const QStringList parts = request.path.chopped(4).split('/').last(3);
            tiles << TileId{parts[0].toInt(), parts[1].toInt(), parts[2].toInt()};
        }
        return tiles;
    }

    // The set of colours in a part of the window, given in pixels. The view's 500 units are 640
    // pixels, so the default area ends two rows above the map's lower edge.
    [[nodiscard]] QSet<QRgb> colors(QRect pixels = {0, 0, 640, 638})
    {
        const QImage picture = ui.grab().copy(pixels).convertToFormat(QImage::Format_RGB32);
        // RGB32 rows have four bytes per pixel and hence no padding, so the picture reads as one
        // array. Dropping runs of equal pixels first keeps the list short.
        const auto* first = reinterpret_cast<const QRgb*>(picture.constBits());
        QList<QRgb> runs;
        std::unique_copy(first, first + qsizetype(pixels.width()) * pixels.height(),
                         std::back_inserter(runs));
        return {runs.begin(), runs.end()};
    }

    [[nodiscard]] QRgb colorOf(TileId tile)
    {
        const QPointF middle = map->viewport().toView(tile.worldRect().center());
        // Samples a fifth of the way from the tile's middle to the view's centre, because the
        // middle of an outer tile can be off screen: east of HOME it is at x = 506 in a view of
        // 500, while 506 * 0.8 + 50 = 454.8 is visible. The factor 1.28 turns units into pixels.
        return ui.grab().pixel((QPointF(250, 250) * 0.2 + middle * 0.8).toPoint() * 1.28);
    }

    // The server is given this directory's path, so the directory is declared first and destroyed
    // after it.
    QTemporaryDir dataDir;
    sandbox::Sandbox server{sandbox::Options::forTests(dataDir.path())};
    std::unique_ptr<TiledMap> map;
};

MATCHER_P(IsWithinOneTileOf, tile, "")
{
    return arg.z == tile.z && std::abs(arg.x - tile.x) <= 1 && std::abs(arg.y - tile.y) <= 1;
}

} // namespace

TEST_F(TileLoadingTest, SixLoadAtOnceNearestFirstAndThoseThatScrolledAwayNever)
{
    server.stall({"GET", "png"});
    open();
    ASSERT_TRUE(stalls(6));
    EXPECT_EQ(Platform::network().pendingCount(), 6);
    EXPECT_THAT(requested(), testing::AllOf(testing::Contains(HOME), Each(IsWithinOneTileOf(HOME))));

    // Five tiles to the east, in one step.
    server.clearFaults();
    server.answer({"GET", "png"}, plainTile(RED));
    server.clearRequests();
    ui.press({400, 250});
    // 1280 pixels put the centre at HOME.x + 5, whose 5 by 5 tiles start at HOME.x + 3. A request
    // further west would come from the 19 tiles still waiting around HOME.
    ui.move({400 - 5 * 256, 250});
    ui.release();
    finishLoading();
    EXPECT_THAT(requested(),
                testing::AllOf(SizeIs(25), Each(testing::Field(&TileId::x, testing::Ge(HOME.x + 3)))));
    for (const char* mirror : {"^/a/", "^/b/", "^/c/", "^/d/"})
        EXPECT_GE(server.requests("GET", mirror).size(), 5) << mirror;
}

TEST_F(TileLoadingTest, RequestsEndWithTheMap)
{
    server.stall({"GET", "png"});
    open();
    ASSERT_TRUE(stalls(6));
    map.reset();
    EXPECT_EQ(Platform::network().pendingCount(), 0);
    EXPECT_TRUE(stalls(0));
}

TEST_F(TileLoadingTest, ATileThatFailsStallsOrIsNoPictureStaysBlankUntilTheViewHasBeenAway)
{
    const TileId failing{16, HOME.x - 1, HOME.y};
    const TileId garbled{16, HOME.x + 1, HOME.y};
    // The failed reply carries a valid blue picture, so a map that ignored the status would show
    // blue instead of BLANK. The 1 limits each fault to one request; a second attempt gets red.
    server.fail({"GET", pathOf(failing), 1}, 500, plainTile(BLUE));
    server.answer({"GET", pathOf(garbled), 1}, "<html>Busy</html>");
    server.stall({"GET", pathOf(HOME), 1});
    open();
    ASSERT_TRUE(
        waitUntil([&] { return server.stalledCount() == 1 && Platform::network().pendingCount() == 1; }));
    ui.advance(14'999ms);
    EXPECT_EQ(Platform::network().pendingCount(), 1);
    ui.advance(1ms);
    EXPECT_EQ(Platform::network().pendingCount(), 0);

    // Five pixels keep the same tiles wanted, so the count stays 25 and none of the three is asked
    // for again.
    ui.drag({250, 250}, {255, 255});
    finishLoading();
    EXPECT_THAT(requested(), SizeIs(25));
    EXPECT_THAT((QList{colorOf(failing), colorOf(garbled), colorOf(HOME)}), Each(BLANK));
    EXPECT_EQ(colorOf({16, HOME.x, HOME.y + 1}), RED);

    // 1750 pixels are almost seven tiles, enough to leave the whole 5 by 5 block before coming
    // back.
    ui.drag({250, 250}, {2000, 250});
    ui.drag({250, 250}, {-1500, 250});
    finishLoading();
    EXPECT_EQ(colors(), QSet{RED});
}

TEST_F(TileLoadingTest, TheEarlierZoomStaysInViewUntilTheNewOneHasLoaded)
{
    open();
    finishLoading();
    server.stall({"GET", "png"});
    // Three wheel steps are one zoom level. At zoom 15 the view spans 1000 pixels of zoom 16,
    // within the 1280 already loaded.
    ui.wheel({250, 250}, -3);
    EXPECT_EQ(map->viewport().zoom(), 15);
    EXPECT_EQ(colors(), QSet{RED});
    ui.wheel({250, 250}, 6);
    EXPECT_EQ(map->viewport().zoom(), 17);
    EXPECT_EQ(colors(), QSet{RED});

    server.answer({"GET", "png"}, plainTile(BLUE));
    ui.wheel({250, 250}, 3);
    finishLoading();
    EXPECT_EQ(colors(), QSet{BLUE});
}

TEST_F(TileLoadingTest, TilesMeetWithoutSeamsAtAnyScaleAndTurnAndStayInsideTheView)
{
    open();
    ui.press({200, 250}, 0);
    ui.press({300, 250}, 1);
    // The finger at (200, 250) rests while the other changes distance and angle: (313, 250) scales
    // by 1.13 without a turn, (200, 371) by 1.21 with a quarter turn.
    for (const QPointF finger :
         {QPointF(313, 250), {287, 250}, {300, 251}, {283, 317}, {200, 371}, {131, 203}}) {
        ui.move(finger, 1);
        finishLoading();
        EXPECT_EQ(colors(), QSet{RED}) << "turned by " << map->viewport().rotation;
    }
    EXPECT_FALSE(colors({0, 642, 640, 400}).contains(RED));
}

TEST(TileCacheTest, WhenFullItDropsWhatWasUnusedLongestButNothingInView)
{
    const QImage image(256, 256, QImage::Format_Mono);
    TileCache cache;
    QList<TileId> held;
    for (int x = 0; x < 300; ++x) {
        held << TileId{16, x, 0};
        cache.insert(held.last(), image);
        // Only tile 0 counts as in view, so it must survive although it is the oldest.
        cache.keep({held.first()});
    }
    held.removeIf([&](TileId tile) { return !cache.contains(tile); });
    ASSERT_THAT(held, SizeIs(TileCache::USUAL_CAPACITY));
    EXPECT_EQ(held.first().x, 0);
    EXPECT_EQ(held.last().x, 299);
}

TEST(TileCacheTest, ACoarserTileStandsInWithTheRightPartOfItsPicture)
{
    TileCache cache;
    cache.insert({14, 10, 20}, QImage(256, 256, QImage::Format_Mono));
    // Two levels up, 41 / 4 = 10 and 83 / 4 = 20 name the cached tile; the remainders 1 and 3,
    // times 256 / 4, give the part at (64, 192). For x = 44 the coarser tile is 11, which is not
    // held.
    const TileId tile{16, 41, 83};
    const QList<TilePatch> patches = cache.cover(tile);
    ASSERT_THAT(patches, SizeIs(1));
    EXPECT_EQ(patches[0].source, QRectF(64, 192, 64, 64));
    EXPECT_EQ(patches[0].world, tile.worldRect());
    EXPECT_THAT(cache.cover({16, 44, 83}), IsEmpty());
}
