// The two facts about a JPEG file that the image decoder keeps to itself.
#pragma once

#include <QByteArray>

namespace Jpeg {

/// False for a file that ends before its picture does; the decoder would fill the rest with grey.
[[nodiscard]] bool isComplete(const QByteArray& file);

/// The orientation tag of the primary image's EXIF directory; 0 when there is none or the file is no JPEG.
[[nodiscard]] int exifOrientation(const QByteArray& file);

} // namespace Jpeg
