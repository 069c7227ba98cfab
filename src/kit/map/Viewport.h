// The part of the world that a map shows, and the conversions between the view's points and the world's.
#pragma once

#include "kit/map/TileId.h"

#include <QList>
#include <QTransform>

struct MapTransformation
{
    /// In world units.
    QPointF centre;
    /// View units to one world unit: 1 is zoom 18, and each halving is one zoom less.
    double scale = 1;
    /// Degrees clockwise.
    double rotation = 0;
};

struct Viewport : MapTransformation
{
    QSizeF size;

    [[nodiscard]] QPointF toView(QPointF world) const;
    [[nodiscard]] QPointF toWorld(QPointF view) const;

    /// Turns and scales a distance from the centre into one from the middle of the view.
    [[nodiscard]] QTransform turnAndScale() const;

    /// The zoom whose tiles come closest to their natural size.
    [[nodiscard]] int zoom() const;
    /// The tiles that reach into the view or the margin around it, those nearest the centre first.
    [[nodiscard]] QList<TileId> tiles(double margin = 0) const;
};
