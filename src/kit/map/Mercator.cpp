/*
 * Maps degrees to world units and back, with the projection's northing running from pi at the top
 * edge to -pi at the bottom.
 */
#include "kit/map/Mercator.h"

#include <QtMath>

#include <algorithm>
#include <numbers>

namespace mercator {

using std::numbers::pi;

bool isPosition(double latitude, double longitude)
{
    return std::abs(latitude) <= 90 && std::abs(longitude) <= 180;
}

QPointF toWorld(double latitude, double longitude)
{
    // On the equator this is 0, which gives half of WORLD_SIZE; near the poles it exceeds pi and
    // is clamped.
    const double northing = std::asinh(std::tan(qDegreesToRadians(latitude)));
    return {(longitude + 180) / 360 * WORLD_SIZE, (1 - std::clamp(northing, -pi, pi) / pi) * WORLD_SIZE / 2};
}

double latitudeOf(QPointF world)
{
    return qRadiansToDegrees(std::atan(std::sinh(pi - world.y() * 2 * pi / WORLD_SIZE)));
}

double longitudeOf(QPointF world)
{
    return world.x() * 360 / WORLD_SIZE - 180;
}

} // namespace mercator
