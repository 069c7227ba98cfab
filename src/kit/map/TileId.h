// One square of the map, in the standard numbering of tile services.
#pragma once

#include "kit/map/Mercator.h"

#include <QHashFunctions>
#include <QRectF>

struct TileId
{
    int z = 0;
    int x = 0;
    int y = 0;

    /// The side of a tile of zoom `z` in world units.
    [[nodiscard]] static double span(int z) { return mercator::WORLD_SIZE / (1 << z); }

    [[nodiscard]] QRectF worldRect() const { return {x * span(z), y * span(z), span(z), span(z)}; }
    /// The tile that holds this one at a smaller zoom.
    [[nodiscard]] TileId ancestorAt(int zoom) const { return {zoom, x >> (z - zoom), y >> (z - zoom)}; }

    friend bool operator==(const TileId&, const TileId&) = default;
    friend size_t qHash(const TileId& tile, size_t seed = 0)
    {
        return qHashMulti(seed, tile.z, tile.x, tile.y);
    }
};
