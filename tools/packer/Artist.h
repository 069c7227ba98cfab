// Draws a picture of a table, layer by layer.
#pragma once

#include "packer/Table.h"

#include <QImage>

namespace packer {

struct Artist
{
    /// The folder of SVG files for each prefix that a shape can have.
    QHash<QString, QString> folders;
    /// The font file that words are set in.
    QString font;

    [[nodiscard]] QImage draw(const Picture& picture, int scale) const;
};

} // namespace packer
