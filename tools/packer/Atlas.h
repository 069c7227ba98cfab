// Packs many small images into one, and lists where each of them lies.
#pragma once

#include <QImage>
#include <QMap>

namespace packer {

struct Atlas
{
    QImage image;
    QMap<QString, QRect> regions;

    /// Each sprite gets a rim of its own edge pixels, so that smooth scaling never samples a neighbour.
    [[nodiscard]] static Atlas pack(const QMap<QString, QImage>& sprites);

    /// The regions as XML, in pixels; `scale` of them make one stage unit.
    [[nodiscard]] QByteArray regionList(const QString& imagePath, int scale) const;
};

} // namespace packer
