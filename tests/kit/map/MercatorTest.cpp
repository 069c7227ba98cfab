/*
 * Checks the map projection against five known places and at the borders of the world. A position
 * goes through toWorld to a world point, a Viewport centred there picks the tile, and the inverse
 * functions must bring back latitude and longitude.
 */
#include "kit/map/Viewport.h"

#include <gmock/gmock.h>

TEST(MercatorTest, KnownPlacesFallOnTheirPublishedTilesAndConvertBack)
{
    const struct
    {
        const char* name;
        double latitude;
        double longitude;
        TileId tile;
    } places[] = {
        {"Hachiko's statue, Tokyo", 35.6590699, 139.7006793, {18, 232798, 103246}},
        {"Brandenburg Gate", 52.51628, 13.3777, {17, 70406, 42987}},
        {"London", 51.5074, -0.1278, {10, 511, 340}},
        {"San Francisco", 37.7749, -122.4194, {12, 655, 1583}},
        {"Sydney", -33.8688, 151.2093, {10, 942, 614}},
    };
    for (const auto& [name, latitude, longitude, tile] : places) {
        SCOPED_TRACE(name);
        const QPointF world = mercator::toWorld(latitude, longitude);
        // World points are pixels at zoom 18, so zoom z needs the scale 2^(z-18), for example
        // 1/256 for London's zoom 10.
        const Viewport viewport{{world, std::ldexp(1, tile.z - 18)}, {500, 200}};
        EXPECT_EQ(viewport.tiles().first(), tile);
        EXPECT_NEAR(mercator::latitudeOf(world), latitude, 1e-9);
        EXPECT_NEAR(mercator::longitudeOf(world), longitude, 1e-9);
    }
}

TEST(MercatorTest, TheWorldEndsAtItsEdges)
{
    EXPECT_EQ(mercator::toWorld(90, -180), QPointF(0, 0));
    EXPECT_EQ(mercator::toWorld(-90, 180), QPointF(67'108'864, 67'108'864));
    EXPECT_TRUE(mercator::isPosition(-90, 180));
    EXPECT_FALSE(mercator::isPosition(91, 0));
    EXPECT_FALSE(mercator::isPosition(0, qQNaN()));

    // Zoom 2 on the north-west corner: 250 pixels reach into the world, less than one tile of 256,
    // and nothing lies beyond the edge.
    const Viewport corner{{{0, 0}, 1.0 / 65536}, {500, 500}};
    EXPECT_THAT(corner.tiles(), testing::ElementsAre(TileId{2, 0, 0}));
}
