#include "corbel/utils/ImageUtils.h"

#include "corbel/utils/Jpeg.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

#include <algorithm>

namespace {

/// Room for the largest phone cameras' usual output.
constexpr qint64 MAX_PIXELS = 64 * 1024 * 1024;
constexpr int MAX_MEGABYTES = MAX_PIXELS * sizeof(QRgb) / (1024 * 1024);
constexpr int MAX_SIDE = 20'000;
/// Three box blurs in a row are within a few percent of a Gaussian one.
constexpr int BOX_PASSES = 3;

/// Other formats stay out on purpose: a drawing such as SVG can refer to local files.
bool isWholePicture(const QByteArray& file, const QByteArray& format)
{
    if (format == "jpeg")
        return Jpeg::isComplete(file);
    if (format == "png")
        return file.contains("IEND");
    if (format == "gif")
        return file.endsWith(';');
    return format == "webp"; // Its decoder refuses a cut-off file by itself.
}

QImage onWhite(const QImage& bitmap)
{
    if (!bitmap.hasAlphaChannel())
        return bitmap.convertToFormat(QImage::Format_RGB32);
    QImage opaque(bitmap.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    QPainter(&opaque).drawImage(opaque.rect(), bitmap);
    return opaque;
}

/// Averages along the rows and writes them out as columns, so that a second call blurs the other way.
QImage boxBlurTransposed(const QImage& source, int radius)
{
    const int width = source.width();
    const int window = 2 * radius + 1;
    QImage result(source.size().transposed(), QImage::Format_RGB32);
    auto* const columns = reinterpret_cast<QRgb*>(result.bits());
    const qsizetype stride = result.width();

    for (int y = 0; y < source.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        int red = 0;
        int green = 0;
        int blue = 0;
        const auto add = [&](int x, int weight) {
            const QRgb pixel = row[std::clamp(x, 0, width - 1)];
            red += weight * qRed(pixel);
            green += weight * qGreen(pixel);
            blue += weight * qBlue(pixel);
        };
        for (int x = -radius; x <= radius; ++x)
            add(x, 1);
        for (int x = 0; x < width; ++x) {
            columns[x * stride + y] =
                qRgb((red + radius) / window, (green + radius) / window, (blue + radius) / window);
            add(x - radius, -1);
            add(x + radius + 1, 1);
        }
    }
    return result;
}

} // namespace

QImage ImageUtils::decode(const QByteArray& file, int maxSide)
{
    // The decoder's own limit is below what a recent phone's camera delivers.
    [[maybe_unused]] static const bool limitRaised = (QImageReader::setAllocationLimit(MAX_MEGABYTES), true);

    QBuffer buffer;
    buffer.setData(file);
    QImageReader reader(&buffer);
    if (file.isEmpty() || !isWholePicture(file, reader.format()))
        return {};

    const QSize size = reader.size();
    const int longSide = std::max(size.width(), size.height());
    if (size.isEmpty() || longSide > MAX_SIDE || qint64(size.width()) * size.height() > MAX_PIXELS)
        return {};
    if (maxSide > 0 && longSide > maxSide)
        reader.setScaledSize(size.scaled(maxSide, maxSide, Qt::KeepAspectRatio).expandedTo({1, 1}));
    return onWhite(reader.read());
}

QImage ImageUtils::scale(const QImage& bitmap, qreal width, qreal height)
{
    const QSize target(static_cast<int>(width), static_cast<int>(height));
    if (bitmap.isNull() || target.isEmpty())
        return {};
    // Cutting first keeps a very long and thin picture from being enlarged whole.
    const QSize kept = target.scaled(bitmap.size(), Qt::KeepAspectRatio).expandedTo({1, 1});
    const QPoint corner((bitmap.width() - kept.width()) / 2, (bitmap.height() - kept.height()) / 2);
    return onWhite(bitmap.copy({corner, kept}))
        .scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage ImageUtils::blur(const QImage& bitmap, int radius)
{
    if (bitmap.isNull())
        return {};
    QImage result = onWhite(bitmap);
    for (int pass = 0; pass < BOX_PASSES; ++pass)
        result = boxBlurTransposed(boxBlurTransposed(result, radius), radius);
    return result;
}

QByteArray ImageUtils::encodeJpeg(const QImage& bitmap, int quality)
{
    QBuffer buffer;
    bitmap.save(&buffer, "JPEG", quality);
    return buffer.data();
}
