/*
 * Draws flat shapes onto an image through one QPainter. Outlines in the short notation go through
 * parse(), which makes a painter path of each shape; the path overloads of fill() and stroke()
 * then paint them one by one. The painter's transform is shared state: at() changes it while a
 * callback draws and then puts it back, so calls can be nested. finish() ends the painter and must
 * come last.
 */
#include "sandbox/pictures/Canvas.h"

#include <cmath>
#include <cstdlib>

namespace pictures {
namespace {

// M, R and O each begin a new path, and the other commands extend the latest one, so an outline
// has to start with one of these three. An empty outline gives no shapes.
QList<QPainterPath> parse(Outline text)
{
    // strtol() skips leading spaces and stops at the first character that is not part of the
    // number. In "M-104 -10 C" two calls give -104 and -10 and leave the text at the space before
    // C.
    const auto number = [&text] {
        char* end = nullptr;
        const long value = std::strtol(text, &end, 10);
        text = end;
        return static_cast<double>(value);
    };
    // Braces evaluate from left to right, so x is read before y. Parentheses would not promise
    // that.
    const auto point = [&number] { return QPointF{number(), number()}; };

    QList<QPainterPath> shapes;
    while (const char command = *text++) {
        if (command == ' ')
            continue;
        if (command == 'M' || command == 'R' || command == 'O')
            shapes.emplaceBack().setFillRule(Qt::WindingFill);
        QPainterPath& shape = shapes.last();
        switch (command) {
        case 'M':
            shape.moveTo(point());
            break;
        case 'L':
            shape.lineTo(point());
            break;
        case 'H':
            shape.lineTo(number(), shape.currentPosition().y());
            break;
        case 'V':
            shape.lineTo(shape.currentPosition().x(), number());
            break;
        case 'Q': {
            // Read into an array first, because the order in which function arguments are
            // evaluated is not fixed.
            const QPointF points[] = {point(), point()};
            shape.quadTo(points[0], points[1]);
            break;
        }
        case 'C': {
            const QPointF points[] = {point(), point(), point()};
            shape.cubicTo(points[0], points[1], points[2]);
            break;
        }
        case 'R': {
            const QRectF area{number(), number(), number(), number()};
            const double radius = number();
            shape.addRoundedRect(area, radius, radius);
            break;
        }
        case 'O': {
            const QPointF points[] = {point(), point()};
            shape.addEllipse(points[0], points[1].x(), points[1].y());
            break;
        }
        default:
            qFatal("Unknown outline command '%c'", command);
        }
    }
    return shapes;
}

} // namespace

QColor mix(const QColor& from, const QColor& to, double share)
{
    // A share of 0 gives `from` and 1 gives `to`: from 100 to 200 with 0.35 is 135. Alpha is not
    // carried over, so the result is opaque.
    const auto channel = [share](int a, int b) { return qRound(a + (b - a) * share); };
    return {channel(from.red(), to.red()), channel(from.green(), to.green()),
            channel(from.blue(), to.blue())};
}

QColor faded(QColor color, double opacity)
{
    color.setAlphaF(static_cast<float>(opacity));
    return color;
}

QBrush gradient(double top, const QColor& topColor, double bottom, const QColor& bottomColor)
{
    QLinearGradient blend(0, top, 0, bottom);
    blend.setStops({{0, topColor}, {1, bottomColor}});
    return blend;
}

// The painter opens on the image, so _image has to stay declared before _painter. With no pen set,
// box(), disc() and polygon() fill without an outline.
Canvas::Canvas(QSize size, const QBrush& background) : _image(size, QImage::Format_RGB32), _painter(&_image)
{
    _painter.fillRect(_image.rect(), background);
    _painter.setRenderHint(QPainter::Antialiasing);
    _painter.setPen(Qt::NoPen);
}

void Canvas::fill(Outline outline, const QBrush& brush)
{
    for (const QPainterPath& shape : parse(outline))
        fill(shape, brush);
}

void Canvas::fill(const QPainterPath& path, const QBrush& brush)
{
    _painter.fillPath(path, brush);
}

void Canvas::stroke(Outline outline, const QColor& color, double width)
{
    for (const QPainterPath& shape : parse(outline))
        stroke(shape, color, width);
}

void Canvas::stroke(const QPainterPath& path, const QColor& color, double width)
{
    _painter.strokePath(path, QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void Canvas::box(const QRectF& area, const QBrush& brush, double radius)
{
    _painter.setBrush(brush);
    _painter.drawRoundedRect(area, radius, radius);
}

void Canvas::disc(QPointF centre, double radius, const QBrush& brush)
{
    _painter.setBrush(brush);
    _painter.drawEllipse(centre, radius, radius);
}

void Canvas::polygon(const QPolygonF& corners, const QBrush& brush)
{
    _painter.setBrush(brush);
    _painter.drawPolygon(corners);
}

void Canvas::at(QPointF origin, QPointF scale, const std::function<void()>& draw)
{
    // A point lands at origin + point * scale within the transform already in force. With origin
    // (256, 256) and scale (-1, 1), (104, -10) goes to (152, 246).
    const QTransform before = _painter.transform();
    _painter.translate(origin);
    _painter.scale(scale.x(), scale.y());
    draw();
    _painter.setTransform(before);
}

void Canvas::bothSides(const std::function<void()>& draw)
{
    // The callback runs twice, so anything random must be decided before the call or the two sides
    // will differ.
    draw();
    at({}, {-1, 1}, draw);
}

void Canvas::reflect(int line, double opacity)
{
    constexpr int band = 2;
    constexpr double foreshortening = 1.5;
    // A copy, since the loop paints on the image it would otherwise read from.
    const QImage above = _image.copy(0, 0, _image.width(), line);
    const int depth = _image.height() - line;
    for (int row = 0; row < depth; row += band) {
        const int ripple = qRound(std::sin(row * 0.55) * (1 + row * 0.035));
        _painter.setOpacity(opacity * (1 - 0.8 * row / depth));
        // Each band of two rows is copied upright from a place further up, which mirrors the
        // picture band by band. At row 10 the source starts at line - 17, because the reflection
        // is squeezed by 1.5, and the ripple is -1 pixel. Opacity falls from its full value at the
        // line to about a fifth at the bottom.
        _painter.drawImage(ripple, line + row, above, 0, line - band - qRound(row * foreshortening), -1,
                           band);
    }
    _painter.setOpacity(1);
}

QImage Canvas::finish()
{
    // Ended before the image is handed out; the canvas cannot be drawn on after this.
    _painter.end();
    return _image;
}

} // namespace pictures
