/*
 * Turns touches and wheel steps into changes of the viewport. Both go through carry(), which keeps
 * the place under a point in place while scale and rotation change, and centreOn() has the last
 * word on where the centre may be.
 */
#include "kit/map/TransformationManager.h"

#include <QLineF>

#include <cmath>

TransformationManager::TransformationManager(const MapTransformation& start, const MapLimits& limits)
    : _viewport{start, {}}, _limits(limits)
{
    // A clamp lets "not a number" through, so such a start is replaced by the middle of the
    // allowed area.
    const bool isPlace = std::isfinite(start.centre.x()) && std::isfinite(start.centre.y());
    centreOn(isPlace ? start.centre : limits.centres.center());
}

void TransformationManager::move(const Touches& moved)
{
    const QList<QPointF> before = _touches.values();
    // The point is a reference into the map, so this updates the touches themselves. Those that
    // did not move keep their place.
    for (auto [id, point] : _touches.asKeyValueRange())
        point = moved.value(id, point);
    const QList<QPointF> after = _touches.values();

    if (after.size() == 1) {
        carry(before[0], after[0]);
    } else if (after.size() > 1) {
        // The values are sorted by id, so both lists have the same finger at the same index. Going
        // from 100 to 150 apart zooms by 1.5.
        const QLineF from(before[0], before[1]);
        const QLineF to(after[0], after[1]);
        // Fingers on one spot have neither a distance nor a direction.
        if (from.isNull() || to.isNull())
            carry(from.center(), to.center());
        else
            carry(from.center(), to.center(), to.length() / from.length(), to.angleTo(from));
    }
}

void TransformationManager::turnWheel(QPointF point, double steps)
{
    // Two steps zoom by 1.5625, and one step back by 0.8.
    carry(point, point, std::pow(WHEEL_STEP, steps));
}

void TransformationManager::carry(QPointF from, QPointF to, double factor, double degrees)
{
    const QPointF held = _viewport.toWorld(from);
    _viewport.scale = std::clamp(_viewport.scale * factor, _limits.smallestScale, _limits.largestScale);
    // Angles between fingers run from 0 to 360, so a small turn back may arrive as 350; this folds
    // it to -10.
    _viewport.rotation = std::remainder(_viewport.rotation + degrees, 360);
    // Uses the new scale and rotation with the old centre; the difference is how far the centre
    // must go. At the edge of the limits the place slips from the finger.
    centreOn(_viewport.centre + held - _viewport.toWorld(to));
}

void TransformationManager::centreOn(QPointF world)
{
    const QRectF& allowed = _limits.centres;
    _viewport.centre = {std::clamp(world.x(), allowed.left(), allowed.right()),
                        std::clamp(world.y(), allowed.top(), allowed.bottom())};
}
