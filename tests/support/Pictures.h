// Small pictures for tests.
#pragma once

#include <QBuffer>
#include <QImage>

[[nodiscard]] inline QImage plainPicture(QSize size, QColor color)
{
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(color);
    return picture;
}

/// `left` in its left half, `right` in the other.
[[nodiscard]] inline QImage twoColorPicture(QSize size, QColor left, QColor right)
{
    QImage picture = plainPicture({2, 1}, left);
    picture.setPixelColor(1, 0, right);
    return picture.scaled(size);
}

[[nodiscard]] inline QByteArray pictureFile(const QImage& picture, const char* format = "PNG")
{
    QBuffer buffer;
    picture.save(&buffer, format);
    return buffer.data();
}

/// The colour at a point with each channel taken as on or off, which lossy formats leave alone: "#ff0000".
[[nodiscard]] inline QString pureColorAt(const QImage& picture, int x, int y)
{
    const QColor color = picture.pixelColor(x, y);
    return QColor::fromRgbF(qRound(color.redF()), qRound(color.greenF()), qRound(color.blueF())).name();
}
