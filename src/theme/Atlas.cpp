/*
 * Reads the region table from the embedded XML once, at construction, and then looks regions up by
 * name; the bitmap is left to decodeImage().
 */
#include "theme/Atlas.h"

#include <QFile>
#include <QXmlStreamReader>

namespace {

constexpr auto ATLAS_BITMAP = ":/solk/sprites.png";
constexpr auto ATLAS_XML = ":/solk/sprites.xml";

} // namespace

Atlas::Atlas()
{
    QFile file(ATLAS_XML);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("The atlas is not built in");
    QXmlStreamReader xml(&file);
    xml.readNextStartElement();
    const qreal pixelsPerUnit = xml.attributes().value("scale").toDouble();
    // Skipping to the end of each element lets the next read find its sibling. Without that, the
    // read would meet the region's own end and stop the loop.
    for (; xml.readNextStartElement(); xml.skipCurrentElement()) {
        const QXmlStreamAttributes attributes = xml.attributes();
        const auto number = [&](const char* name) { return attributes.value(name).toInt(); };
        const QRect pixels(number("x"), number("y"), number("width"), number("height"));
        // At a scale of 2, a region of 88 by 44 pixels measures 44 by 22 on the stage.
        _regions.insert(attributes.value("name").toString(), {pixels, QSizeF(pixels.size()) / pixelsPerUnit});
    }
}

std::optional<AtlasRegion> Atlas::region(const QString& name) const
{
    const auto found = _regions.constFind(name);
    return found == _regions.cend() ? std::nullopt : std::optional(*found);
}

QImage Atlas::decodeImage()
{
    return QImage(ATLAS_BITMAP).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}
