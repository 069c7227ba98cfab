/*
 * Converts between world units and the view, whose middle shows the centre, and picks the tiles to
 * show. The scale is view units per world unit, so 1 matches the deepest zoom. tiles() finds
 * candidates from the bounds of the view in the world, drops those that a turned view misses, and
 * sorts the rest.
 */
#include "kit/map/Viewport.h"

#include <QLineF>
#include <QPolygonF>

#include <cmath>

QPointF Viewport::toView(QPointF world) const
{
    return turnAndScale().map(world - centre) + QRectF({}, size).center();
}

QPointF Viewport::toWorld(QPointF view) const
{
    // Undoes toView() in reverse order: off the middle, turned back, unscaled, then moved to the
    // centre.
    return QTransform().rotate(-rotation).map(view - QRectF({}, size).center()) / scale + centre;
}

QTransform Viewport::turnAndScale() const
{
    return QTransform().rotate(rotation).scale(scale, scale);
}

int Viewport::zoom() const
{
    // A scale of 0.25 gives zoom 16, and so does 0.3, as the nearest whole zoom is taken.
    return std::clamp(mercator::WORLD_ZOOM + qRound(std::log2(scale)), 0, mercator::WORLD_ZOOM);
}

QList<TileId> Viewport::tiles(double margin) const
{
    // Before the view has a size there are no tiles, so nothing loads.
    if (size.isEmpty())
        return {};

    const auto bounds = [this](const QRectF& rect, auto convert) {
        QPolygonF corners(rect);
        for (QPointF& corner : corners)
            corner = (this->*convert)(corner);
        return corners.boundingRect();
    };
    const QRectF view = QRectF({}, size).adjusted(-margin, -margin, margin, margin);
    const QRectF world = bounds(view, &Viewport::toWorld);
    const int z = zoom();
    const auto index = [z](double units) {
        // A view may reach past the edge of the world; at zoom 2 the index still stays within 0 to
        // 3.
        return std::clamp(int(units / TileId::span(z)), 0, (1 << z) - 1);
    };

    QList<TileId> found;
    for (int y = index(world.top()); y <= index(world.bottom()); ++y) {
        for (int x = index(world.left()); x <= index(world.right()); ++x) {
            // The bounds of a turned view take in tiles beyond its corners.
            if (const TileId tile{z, x, y}; bounds(tile.worldRect(), &Viewport::toView).intersects(view))
                found << tile;
        }
    }
    // Nearest to the centre first, which decides what loads first.
    std::ranges::stable_sort(
        found, {}, [this](TileId tile) { return QLineF(tile.worldRect().center(), centre).length(); });
    return found;
}
