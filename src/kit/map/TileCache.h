// The tile pictures that one map has loaded. When it is full, the one unused for longest goes.
#pragma once

#include "kit/map/TileId.h"

#include <QCache>
#include <QImage>

/// A part of a tile's picture and the part of the world that it shows.
struct TilePatch
{
    QImage image;
    QRectF source;
    QRectF world;
};

class TileCache
{
public:
    /// 24 MiB: a phone's view with its margin, and the view at the zoom before.
    static constexpr int USUAL_CAPACITY = 96;

    void insert(TileId tile, const QImage& image) { _images.insert(tile, new QImage(image)); }
    [[nodiscard]] bool contains(TileId tile) const { return _images.contains(tile); }

    /// Makes these tiles the last to go, and makes room for all of them should the view be unusually large.
    void keep(const QList<TileId>& tiles);

    /// What to draw in the tile's place, bottom first: its picture, or else those of other zooms.
    [[nodiscard]] QList<TilePatch> cover(TileId tile);

private:
    QCache<TileId, QImage> _images{USUAL_CAPACITY};
};
