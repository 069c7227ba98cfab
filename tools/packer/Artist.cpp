/*
 * Paints a picture's layers over one another, the first at the bottom, on a transparent image.
 * `draw` gives each layer a new painter, so no shift, turn or opacity carries over, with its
 * origin in the image's centre and `scale` pixels to a unit. `drawLayer` then picks a box, a disc,
 * a quoted word or an SVG file by the shape's text.
 */
#include "packer/Artist.h"

#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QSvgRenderer>

namespace packer {
namespace {

/// The outline of `word`, centred on the origin by its width and the height of its capitals.
QPainterPath outline(const QString& word, const QString& fontFile, qreal size)
{
    const QRawFont font(readFile(fontFile), size, QFont::PreferNoHinting);
    if (!font.isValid())
        throw Error("not a font: " + fontFile);

    QPainterPath path;
    // With the odd-even rule, places where glyphs overlap would become holes.
    path.setFillRule(Qt::WindingFill);
    QPointF pen;
    for (const quint32 glyph : font.glyphIndexesForString(word)) {
        path.addPath(font.pathForGlyph(glyph).translated(pen));
        pen += font.advancesForGlyphIndexes({glyph}, QRawFont::UseDesignMetrics).constFirst();
    }
    // The baseline is at 0 and y grows downwards, so capitals 14 high move from -14..0 to -7..7.
    // Descenders do not affect the height.
    return path.translated(-path.boundingRect().center().x(), font.capHeight() / 2);
}

void drawSvg(QPainter& painter, const QString& path, const QColor& colour, const QRectF& bounds)
{
    // `name` gives "#rrggbb" without alpha, which is why the opacity is set apart.
    QSvgRenderer svg(readFile(path).replace("currentColor", colour.name().toLatin1()));
    if (!svg.isValid())
        throw Error("not an SVG drawing: " + path);
    painter.setOpacity(colour.alphaF());
    svg.render(&painter, bounds);
}

void drawLayer(QPainter& painter, const Layer& layer, const Artist& artist)
{
    // Centred on the origin, so that a layer turns about its own middle: 24x20 starts at (-12,
    // -10).
    const QRectF bounds(QPointF(-layer.size.width(), -layer.size.height()) / 2, layer.size);
    // "art/fish" leads to fish.svg in the folder for "art". A prefix without a folder gives an
    // empty string and ends as an unknown shape.
    const QString folder = artist.folders.value(layer.shape.section('/', 0, 0));
    // Shifting before turning keeps the shift along the picture's axes.
    painter.translate(layer.shift);
    painter.rotate(layer.turn);
    painter.setPen(Qt::NoPen);
    painter.setBrush(layer.colour);

    if (layer.shape == "box")
        painter.drawRoundedRect(bounds, layer.round, layer.round);
    else if (layer.shape == "disc")
        painter.drawEllipse(bounds);
    else if (layer.shape.startsWith('"'))
        painter.drawPath(outline(layer.shape.section('"', 1, 1), artist.font, layer.size.height()));
    else if (!folder.isEmpty())
        drawSvg(painter, folder + '/' + layer.shape.section('/', 1) + ".svg", layer.colour, bounds);
    else
        throw Error("unknown shape: " + layer.shape);
}

} // namespace

QImage Artist::draw(const Picture& picture, int scale) const
{
    QImage image(picture.size * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    for (const Layer& layer : picture.layers) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(QRectF(image.rect()).center());
        painter.scale(scale, scale);
        drawLayer(painter, layer, *this);
    }
    return image;
}

} // namespace packer
