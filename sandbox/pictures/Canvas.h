// A picture being drawn in flat colours, and the short notation its shapes are written in.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <functional>

namespace pictures {

[[nodiscard]] QColor mix(const QColor& from, const QColor& to, double share);
[[nodiscard]] QColor faded(QColor color, double opacity);
[[nodiscard]] QBrush gradient(double top, const QColor& topColor, double bottom, const QColor& bottomColor);

/// An outline is a list of shapes with whole-number coordinates. `M`, `L`, `H`, `V`, `Q` and `C` are the
/// absolute path commands of SVG; `R x y width height radius` is a rectangle and `O x y rx ry` an ellipse.
using Outline = const char*;

class Canvas
{
public:
    Canvas(QSize size, const QBrush& background);

    void fill(Outline outline, const QBrush& brush);
    void fill(const QPainterPath& path, const QBrush& brush);
    void stroke(Outline outline, const QColor& color, double width);
    void stroke(const QPainterPath& path, const QColor& color, double width);
    void box(const QRectF& area, const QBrush& brush, double radius = 0);
    void disc(QPointF centre, double radius, const QBrush& brush);
    void polygon(const QPolygonF& corners, const QBrush& brush);

    /// Runs `draw` with the origin moved and the axes scaled; a negative scale mirrors.
    void at(QPointF origin, QPointF scale, const std::function<void()>& draw);
    /// Runs `draw` twice, the second time mirrored about the vertical axis.
    void bothSides(const std::function<void()>& draw);

    /// Mirrors what lies above `line` into the area below it, rippled as on water.
    void reflect(int line, double opacity);

    [[nodiscard]] QImage finish();

private:
    QImage _image;
    QPainter _painter;
};

} // namespace pictures
