/*
 * Packs sprites into an image of fixed width that is only as high as they need, and writes their
 * places as XML. `layOut` reserves a cell with room for the rim but returns the region without it,
 * so `copyWithRim` can write `RIM` pixels beyond each side of a region. `pack` needs the regions
 * first, as they decide the image's height.
 */
#include "packer/Atlas.h"

#include "packer/Table.h"

#include <QXmlStreamWriter>

#include <algorithm>

namespace packer {
namespace {

constexpr int WIDTH = 1536;
constexpr int MAX_HEIGHT = 1024;
constexpr int RIM = 2;
constexpr QMargins RIMS(RIM, RIM, RIM, RIM);

/// Places the sprites tallest first, each as high as it fits on top of those before it.
QMap<QString, QRect> layOut(const QMap<QString, QImage>& sprites)
{
    QStringList names = sprites.keys();
    // Sprites of equal height stay in the order of their names, so the same input gives the same
    // atlas.
    std::ranges::stable_sort(names, std::greater{},
                             [&](const QString& name) { return sprites[name].height(); });

    QMap<QString, QRect> regions;
    // The first free row of each column.
    std::vector<int> filled(WIDTH);
    for (const QString& name : names) {
        const QSize size = sprites[name].size().grownBy(RIMS);
        // Starts below the last row, so a sprite that finds no place, or is too wide for one,
        // fails the check after the loop.
        QRect cell(QPoint(0, MAX_HEIGHT), size);
        for (int x = 0; x + size.width() <= WIDTH; ++x) {
            // On level ground a step to the right only adds a column at the far end, so the cell
            // cannot come to lie lower.
            if (x > 0 && filled[x] == filled[x - 1])
                continue;
            const int y = *std::max_element(filled.begin() + x, filled.begin() + x + size.width());
            if (y < cell.y())
                cell.moveTo(x, y);
        }
        // `bottom` is the last row inside the cell: one 36 high fits at 988, where it ends on
        // 1023, but not at 989.
        if (cell.bottom() >= MAX_HEIGHT)
            throw Error("no room in the atlas for " + name);
        // Gaps beneath the cell are given up, since only the top of each column is kept.
        std::fill_n(filled.begin() + cell.x(), size.width(), cell.bottom() + 1);
        regions.insert(name, cell.marginsRemoved(RIMS));
    }
    return regions;
}

void copyWithRim(const QImage& sprite, QImage& target, QPoint at)
{
    for (int y = -RIM; y < sprite.height() + RIM; ++y) {
        for (int x = -RIM; x < sprite.width() + RIM; ++x) {
            // Outside the sprite this is the closest edge pixel: column -2 repeats column 0, and a
            // corner of the rim repeats the corner.
            const QPoint nearest(std::clamp(x, 0, sprite.width() - 1), std::clamp(y, 0, sprite.height() - 1));
            target.setPixel(at + QPoint(x, y), sprite.pixel(nearest));
        }
    }
}

} // namespace

Atlas Atlas::pack(const QMap<QString, QImage>& sprites)
{
    Atlas atlas{.regions = layOut(sprites)};
    int height = 0;
    // A region 32 high at y 2 ends on row 33, which makes the image 36 high with the rim.
    for (const QRect& region : std::as_const(atlas.regions))
        height = std::max(height, region.bottom() + 1 + RIM);

    atlas.image = QImage(WIDTH, height, QImage::Format_ARGB32);
    atlas.image.fill(Qt::transparent);
    for (const auto& [name, sprite] : sprites.asKeyValueRange())
        copyWithRim(sprite.convertToFormat(atlas.image.format()), atlas.image, atlas.regions[name].topLeft());
    return atlas;
}

QByteArray Atlas::regionList(const QString& imagePath, int scale) const
{
    QByteArray text;
    QXmlStreamWriter xml(&text);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement("TextureAtlas");
    xml.writeAttribute("imagePath", imagePath);
    xml.writeAttribute("scale", QString::number(scale));
    for (const auto& [name, region] : regions.asKeyValueRange()) {
        xml.writeEmptyElement("SubTexture");
        xml.writeAttribute("name", name);
        xml.writeAttribute("x", QString::number(region.x()));
        xml.writeAttribute("y", QString::number(region.y()));
        xml.writeAttribute("width", QString::number(region.width()));
        xml.writeAttribute("height", QString::number(region.height()));
    }
    xml.writeEndDocument();
    return text;
}

} // namespace packer
