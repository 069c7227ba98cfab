// The bitmap operations of the app. They keep no state and are slow: call them off the UI thread.
#pragma once

#include <QImage>

namespace ImageUtils {

/// The picture of a JPEG, PNG, GIF or WebP file, as stored, with white for what is transparent. Null for
/// anything else, for a file that is cut off and for one that claims enormous dimensions. With a `maxSide`,
/// a larger picture is reduced to it.
[[nodiscard]] QImage decode(const QByteArray& file, int maxSide = 0);

/// `bitmap` scaled to fill the size, centred, with the overflow cut off. Fractions of a pixel are dropped.
[[nodiscard]] QImage scale(const QImage& bitmap, qreal width, qreal height);

/// A near-Gaussian blur whose standard deviation is about `radius` pixels.
[[nodiscard]] QImage blur(const QImage& bitmap, int radius);

[[nodiscard]] QByteArray encodeJpeg(const QImage& bitmap, int quality);

} // namespace ImageUtils
