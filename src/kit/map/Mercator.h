// Converts between degrees and world units: the pixels of the Web Mercator projection at zoom 18, with x
// growing eastwards from longitude -180 and y southwards from the northern edge.
#pragma once

#include <QPointF>

namespace mercator {

constexpr int TILE_SIZE = 256;
constexpr int WORLD_ZOOM = 18;
constexpr double WORLD_SIZE = TILE_SIZE << WORLD_ZOOM;

/// Whether these degrees name a place on Earth, which "not a number" never does.
[[nodiscard]] bool isPosition(double latitude, double longitude);

/// The poles lie infinitely far out, so what is beyond the edge of the projection is put on that edge.
[[nodiscard]] QPointF toWorld(double latitude, double longitude);
[[nodiscard]] double latitudeOf(QPointF world);
[[nodiscard]] double longitudeOf(QPointF world);

} // namespace mercator
