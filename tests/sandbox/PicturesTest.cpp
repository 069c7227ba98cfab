/*
 * Calls the picture drawing directly, without a sandbox. City pictures must be distinct and equal
 * on two threads, and map tiles must agree from one zoom level to the next.
 */
#include "sandbox/pictures/Pictures.h"

#include <QFile>
#include <QPainter>
#include <gtest/gtest.h>

#include <future>

namespace {

size_t fingerprint(const QImage& image)
{
    return qHashBits(image.constBits(), image.sizeInBytes());
}

/// The mean difference of a colour channel, from 0 to 255.
double difference(const QImage& first, const QImage& second)
{
    double sum = 0;
    // Both images must have the same size. Format_RGB32 has a fourth byte that is the same in both
    // and adds nothing, hence the divisor of three channels.
    for (qsizetype byte = 0; byte < first.sizeInBytes(); ++byte)
        sum += std::abs(first.constBits()[byte] - second.constBits()[byte]);
    return sum / (3.0 * first.width() * first.height());
}

} // namespace

TEST(PicturesTest, EveryCityHasItsOwnPictureWhicheverThreadDrawsIt)
{
    QFile file(SOLK_SOURCE_DIR "/assets/cities.json");
    ASSERT_TRUE(file.open(QFile::ReadOnly));
    const QJsonArray cities = QJsonDocument::fromJson(file.readAll()).array();
    const auto drawAll = [&cities] {
        // The picture for an unknown slug is in the set too, so 87 means 86 distinct city pictures
        // beside it.
        QSet<size_t> drawn{fingerprint(pictures::city("nowhere"))};
        for (const QJsonValue city : cities)
            drawn << fingerprint(pictures::city(city["slug"].toString()));
        return drawn;
    };
    // Runs at the same time as the call below, so shared drawing state would show up as differing
    // sets.
    auto elsewhere = std::async(std::launch::async, drawAll);
    const QSet<size_t> here = drawAll();
    EXPECT_EQ(here.size(), 87);
    EXPECT_EQ(here, elsewhere.get());
}

TEST(PicturesTest, FourTilesShowTheSameStreetsAsTheOneAboveThem)
{
    // Tile (x, y) covers 2x to 2x+1 and 2y to 2y+1 one zoom deeper: 24281 becomes 48562 and 48563.
    const auto quartered = [](int x, int y) {
        QImage whole(512, 512, QImage::Format_RGB32);
        QPainter painter(&whole);
        for (const QPoint part : {QPoint(0, 0), {1, 0}, {0, 1}, {1, 1}})
            painter.drawImage(part * 256, pictures::tile(17, 2 * x + part.x(), 2 * y + part.y()));
        painter.end();
        return whole.scaled(256, 256, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    // Zoom 16 ends at 65535; x stops one short because the comparison with the neighbour needs x +
    // 1.
    for (const QPoint tile : {QPoint(0, 0), {24281, 37178}, {65534, 65535}}) {
        const QImage above = pictures::tile(16, tile.x(), tile.y());
        EXPECT_LT(difference(above, quartered(tile.x(), tile.y())), 2);
        EXPECT_GT(difference(above, quartered(tile.x() + 1, tile.y())), 6);
    }
}
