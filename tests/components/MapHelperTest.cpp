/*
 * Drives the map with simulated fingers, mouse and wheel and checks where markers, taps and clicks
 * end up. The fixture builds a MapHelper with one marker at its starting place, shows its map in a
 * QML page and collects the markers clicked and the points tapped. Gestures go in through `ui`,
 * and results are read from the marker's rectangle on screen, from the viewport or from the two
 * lists. Expected positions follow from the geometry of the gestures, each continuing from where
 * the last one left the map.
 */
#include "components/map/MapHelper.h"

#include "support/QmlFixture.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Accepts a distance below 1.5 in the unit of the points compared, which may be view or world
// coordinates.
MATCHER_P(IsNear, point, "")
{
    return QLineF(arg, point).length() < 1.5;
}

/// A map 600 high at the top of a scrolling page, with a marker in its middle. No tiles load.
class MapHelperTest : public QmlFixture
{
protected:
    static constexpr QPointF MIDDLE{250, 300};

    MapHelperTest()
        : QmlFixture({1000, 1776}, [](DeviceStorage& kept) {
              Settings settings = exampleSettings();
              settings.tileMirrors.clear();
              return fakeParts(settings, kept);
          })
    {
        // Stands on the place the helper was opened at, so its foot starts at MIDDLE.
        marker = helper->addMarkerAt(place.x(), place.y(), 2);
        helper->onMarkerClick = [this](MapMarker* touched) { clicks << touched; };
        QObject::connect(helper->map(), &TiledMap::tapped, [this](QPointF point) { taps << point; });
        // The page is taller than its window so that it could scroll under a gesture. The check on
        // `page.helper` lets the binding fall back to null when a test destroys the helper before
        // the view.
        load(R"(import Solk.Components
            Flickable {
                id: page
                required property MapHelper helper
                contentHeight: 2000
                MapView { width: 500; height: 600; map: page.helper ? page.helper.map : null }
            })",
             {{"helper", QVariant::fromValue(helper.get())}});
    }

    [[nodiscard]] const Viewport& viewport() const { return helper->map()->viewport(); }

    // A marker marks its place with the middle of its bottom edge. The size is checked on each
    // call, which also proves that zooming and turning the map leave the marker itself 64 by 80.
    [[nodiscard]] QPointF markerFoot()
    {
        const QRectF rect = ui.rectOf("Eat");
        EXPECT_NEAR(rect.width(), 64, 0.01);
        EXPECT_NEAR(rect.height(), 80, 0.01);
        return {rect.center().x(), rect.bottom()};
    }

    /// One finger on each end of the line.
    void twoFingers(const QLineF& from, const QLineF& to)
    {
        constexpr int STEPS = 4;
        ui.press(from.p1(), 0);
        ui.press(from.p2(), 1);
        // Moves both fingers in turn, a quarter of the way per step. A finger going from x = 200
        // to 150 passes 187.5, 175 and 162.5.
        for (int step = 1; step <= STEPS; ++step) {
            ui.advance(50ms);
            ui.move(from.p1() + (to.p1() - from.p1()) * step / STEPS, 0);
            ui.move(from.p2() + (to.p2() - from.p2()) * step / STEPS, 1);
        }
        ui.release(0);
        ui.release(1);
    }

    // Must stay declared before `helper`, whose initializer reads it: members are initialized in
    // the order of declaration.
    const QPointF place = mercator::toWorld(-23.533, -46.617);
    std::unique_ptr<MapHelper> helper = std::make_unique<MapHelper>(place);
    MapMarker* marker = nullptr;
    QList<MapMarker*> clicks;
    QList<QPointF> taps;
};

} // namespace

TEST_F(MapHelperTest, AMarkerStaysOnItsPlaceUnderPanZoomAndTurnAndThePageStaysStill)
{
    EXPECT_THAT(markerFoot(), IsNear(MIDDLE));
    // Moves the map by (30, -100), which takes the foot from (250, 300) to (280, 200).
    ui.drag({100, 500}, {130, 400});
    EXPECT_THAT(markerFoot(), IsNear(QPointF(280, 200)));

    // The fingers go from 100 to 200 apart around (250, 300), which doubles the scale to 0.5. The
    // foot's offset from that centre grows from (30, -100) to (60, -200), giving (310, 100).
    twoFingers({200, 300, 300, 300}, {150, 300, 350, 300});
    EXPECT_NEAR(viewport().scale, 0.5, 1e-6);
    EXPECT_THAT(markerFoot(), IsNear(QPointF(310, 100)));

    // Turns the line between the fingers by 90 degrees around (250, 300) at an unchanged distance.
    // The offset (60, -200) becomes (200, 60), so the foot lands on (450, 360).
    twoFingers({150, 300, 350, 300}, {250, 200, 250, 400});
    EXPECT_NEAR(viewport().rotation, 90, 1e-4);
    EXPECT_THAT(markerFoot(), IsNear(QPointF(450, 360)));

    ui.mouseDrag({100, 500}, {50, 300});
    EXPECT_THAT(markerFoot(), IsNear(QPointF(400, 160)));

    // Zooms out around the pointer: the foot's distance from it shrinks from 100 to about 80. The
    // second that follows gives the zoom time to finish.
    ui.wheel({300, 160}, -1);
    ui.advance(1s);
    EXPECT_THAT(markerFoot(), IsNear(QPointF(380, 160)));
    EXPECT_EQ(evaluate("contentY"), 0);

    // Starts below the map, which ends at 600, and must scroll the page. This shows that the page
    // could have moved during the gestures above.
    ui.drag({250, 850}, {250, 650});
    EXPECT_GT(evaluate("contentY").toReal(), 100);
}

TEST_F(MapHelperTest, PinchesStopAtBothZoomLimitsAndDragsAtTheEdgeOfTheWorld)
{
    const QLineF narrow(240, 500, 260, 500);
    const QLineF wide(10, 500, 490, 500);
    // Taken before the pinch, because the world point between the fingers must stay under them
    // even where the limit cuts the zoom short.
    const QPointF betweenFingers = viewport().toWorld(narrow.center());
    // Spreads the fingers from 20 to 480, a factor of 24. From the starting scale of 0.25 that
    // would give 6, so the limit of 1 applies.
    twoFingers(narrow, wide);
    EXPECT_EQ(viewport().scale, 1);
    EXPECT_THAT(viewport().toView(betweenFingers), IsNear(narrow.center()));

    // Each pinch divides the scale by 24. Three would reach 1/13824 and the fourth passes 1/65536,
    // where the zoom must stop.
    for (int pinch = 0; pinch < 4; ++pinch)
        twoFingers(wide, narrow);
    EXPECT_EQ(viewport().scale, 1.0 / 65536);

    // At this scale a drag of 480 covers about 31.5 million world units. The world is 67,108,864
    // wide, so two drags could fall short of crossing it and three cannot.
    for (int drag = 0; drag < 3; ++drag)
        ui.mouseDrag({10, 10}, {490, 590});
    EXPECT_THAT(viewport().centre, IsNear(QPointF(0, 109'918.6)));
    for (int drag = 0; drag < 3; ++drag)
        ui.mouseDrag({490, 590}, {10, 10});
    EXPECT_THAT(viewport().centre, IsNear(QPointF(67'108'864, 66'998'945.4)));
}

TEST_F(MapHelperTest, FingersThatMeetOnOneSpotLeaveTheMapUsable)
{
    // Starts with no distance between the fingers and then ends with none, where a ratio of
    // distances or an angle has no meaning. The drag afterwards shows that the viewport still
    // converts points both ways.
    twoFingers({100, 500, 100, 500}, {100, 500, 200, 500});
    twoFingers({100, 500, 200, 500}, {100, 500, 100, 500});
    const QPointF held = viewport().toWorld({100, 500});
    ui.drag({100, 500}, {200, 400});
    EXPECT_THAT(viewport().toView(held), IsNear(QPointF(200, 400)));
}

TEST_F(MapHelperTest, TheTopMarkerReactsAsATouchBeginsAndThatTouchGoesOnToPan)
{
    // An unknown category gets the picture of marker 0. Added second on the same spot, this marker
    // lies on top of the first.
    MapMarker* unknown = helper->addMarkerAt(place.x(), place.y(), 99);
    EXPECT_EQ(unknown->picture().fileName(), "marker_0.png");
    EXPECT_EQ(marker->picture().fileName(), "marker_2.png");

    // Five units below the foot lies outside both markers, so no click may be reported.
    ui.tapAt(MIDDLE + QPointF(0, 5));
    EXPECT_THAT(clicks, IsEmpty());

    const QPointF head = ui.pointOn("Tip");
    // The click is expected before the release, and the same touch then pans the map by (40, 50).
    ui.press(head);
    EXPECT_THAT(clicks, ElementsAre(unknown));
    ui.move(head + QPointF(40, 50));
    ui.release();
    EXPECT_THAT(markerFoot(), IsNear(MIDDLE + QPointF(40, 50)));

    // Moves the upper marker out of the way, so that the click below reaches the one underneath.
    unknown->setPosition(viewport().toWorld({100, 100}));
    // Category and picture number need not agree: 10 shows marker 8. The marker is now found under
    // another name as well.
    MapHelper::setCategory(*marker, 10);
    EXPECT_EQ(ui.find("Drink")->property("source").toUrl().fileName(), "marker_8.png");
    ui.click("Drink");
    EXPECT_THAT(clicks, ElementsAre(unknown, marker));
}

TEST_F(MapHelperTest, OnlyAShortTouchThatEndsOverTheMapIsATap)
{
    // Stays on one spot but lasts 104 ms, which is too long; the hold of 99 ms further down still
    // counts.
    ui.drag({100, 100}, {100, 100}, 104ms);
    // Is quick but ends at 700, below the map's lower edge at 600.
    ui.swipe({100, 550}, {100, 700});
    EXPECT_THAT(taps, IsEmpty());

    ui.press({100, 100});
    // A second finger that comes and goes adds no tap of its own and does not spoil that of the
    // first.
    ui.press({300, 100}, 1);
    ui.release(1);
    ui.advance(99ms);
    ui.release();
    // A quick touch may move and still be a tap, reported where it ended.
    ui.swipe({100, 100}, {150, 120});
    ui.clickAt({400, 50});
    EXPECT_THAT(taps,
                ElementsAre(IsNear(QPointF(100, 100)), IsNear(QPointF(150, 120)), IsNear(QPointF(400, 50))));
}

TEST_F(MapHelperTest, ASlowClickIsATapUnlessThePointerLeftItsSpot)
{
    // The pointer slips away and returns before the release, so the end point alone cannot tell
    // the two cases apart. QTest takes window coordinates, which are twice the map's here: a press
    // at (200, 200) is expected as a tap at (100, 100).
    const auto slowClick = [this](QPoint slip) {
        const QPoint spot(200, 200);
        QTest::mousePress(&ui.window(), Qt::LeftButton, {}, spot);
        QTest::mouseMove(&ui.window(), spot + slip);
        ui.advance(400ms);
        QTest::mouseMove(&ui.window(), spot);
        QTest::mouseRelease(&ui.window(), Qt::LeftButton, {}, spot);
    };
    slowClick({60, 0});
    EXPECT_THAT(taps, IsEmpty());
    // A slip of two pixels is tolerated, and 400 ms is not too long for a mouse, unlike for a
    // finger.
    slowClick({2, 2});
    EXPECT_THAT(taps, ElementsAre(IsNear(QPointF(100, 100))));
}

TEST_F(MapHelperTest, TheMapMayBeDisposedByATouchThatIsStillDown)
{
    // The click comes as the touch begins, so the map is disposed in the middle of the drag, and
    // the moves and the release that follow must cope with that.
    helper->onMarkerClick = [this](MapMarker*) { helper->dispose(); };
    ui.drag(ui.pointOn("Eat"), {100, 100});
    EXPECT_FALSE(ui.has("Eat"));
}

TEST_F(MapHelperTest, TheViewMayOutliveTheHelper)
{
    ui.press({100, 100});
    // Destroys the helper while the finger is down; the view stays and still receives the move and
    // the release.
    helper.reset();
    ui.move({200, 200});
    ui.release();
    EXPECT_FALSE(ui.has("Eat"));
}
