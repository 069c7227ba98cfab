// Moves a viewport as fingers, the pointer and the wheel ask, within a map's limits.
#pragma once

#include "kit/map/Viewport.h"

#include <QMap>

struct MapLimits
{
    double smallestScale = 0;
    double largestScale = 1;
    /// Where the centre may go, in world units.
    QRectF centres;
};

class TransformationManager
{
public:
    /// Points of the view, by the id of the finger (or the pointer) that is on them.
    using Touches = QMap<int, QPointF>;

    static constexpr double WHEEL_STEP = 1.25;

    TransformationManager(const MapTransformation& start, const MapLimits& limits);

    [[nodiscard]] const Viewport& viewport() const { return _viewport; }
    void resize(QSizeF size) { _viewport.size = size; }

    void press(int id, QPointF point) { _touches.insert(id, point); }
    /// One touch pans; two also zoom and turn. Further ones wait until one of those lifts.
    void move(const Touches& moved);
    void release(int id) { _touches.remove(id); }
    void releaseAll() { _touches.clear(); }

    void turnWheel(QPointF point, double steps);

private:
    /// Zooms and turns, and brings the place that was under `from` to `to`.
    void carry(QPointF from, QPointF to, double factor = 1, double degrees = 0);
    void centreOn(QPointF world);

    Viewport _viewport;
    MapLimits _limits;
    Touches _touches;
};
