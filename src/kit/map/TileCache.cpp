#include "kit/map/TileCache.h"

namespace {

/// Further apart than this, a whole tile is less than one pixel of the other.
constexpr int MOST_ZOOMS_APART = 8;

TilePatch patchOf(const QImage& image, TileId tile, const QRectF& world)
{
    const QRectF whole = tile.worldRect();
    // A tile of zoom 18 covers 256 of the 512 units of its parent, at half a pixel per unit, so
    // its source is 128 pixels wide.
    const double pixelsPerUnit = image.width() / whole.width();
    return {
        image, {(world.topLeft() - whole.topLeft()) * pixelsPerUnit, world.size() * pixelsPerUnit}, world};
}

} // namespace

void TileCache::keep(const QList<TileId>& tiles)
{
    // Looking a picture up is what counts as its use.
    for (const TileId tile : tiles)
        std::ignore = _images.object(tile);
    // The usual capacity holds up to 64 tiles; 100 raise it to 150.
    _images.setMaxCost(std::max<qsizetype>(USUAL_CAPACITY, tiles.size() * 3 / 2));
}

QList<TilePatch> TileCache::cover(TileId tile)
{
    QList<TilePatch> patches;
    for (int zoom = tile.z; zoom >= std::max(0, tile.z - MOST_ZOOMS_APART) && patches.isEmpty(); --zoom) {
        if (const QImage* image = _images.object(tile.ancestorAt(zoom)))
            patches << patchOf(*image, tile.ancestorAt(zoom), tile.worldRect());
    }
    if (contains(tile))
        return patches;

    QList<TileId> finer = _images.keys();
    finer.removeIf([tile](TileId other) {
        // The zooms are compared first because ancestorAt() can't shift by a negative number.
        return other.z <= tile.z || other.z > tile.z + MOST_ZOOMS_APART || other.ancestorAt(tile.z) != tile;
    });
    // Finest first, so that pictures closer to the wanted zoom are drawn over them.
    std::ranges::sort(finer, std::greater(), &TileId::z);
    for (const TileId other : finer)
        patches << patchOf(*_images.object(other), other, other.worldRect());
    return patches;
}
