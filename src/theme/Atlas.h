// The one image that holds every built-in picture, and the names of its regions.
#pragma once

#include <QHash>
#include <QImage>

struct AtlasRegion
{
    /// Where it lies in the atlas image.
    QRect pixels;
    /// Its size on the stage.
    QSizeF size;
};

class Atlas
{
public:
    Atlas();

    [[nodiscard]] std::optional<AtlasRegion> region(const QString& name) const;

    /// Decodes the image anew: only the texture made from it is worth keeping.
    [[nodiscard]] static QImage decodeImage();

private:
    QHash<QString, AtlasRegion> _regions;
};
