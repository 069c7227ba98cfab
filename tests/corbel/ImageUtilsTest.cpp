/*
 * Checks scaling, blurring and decoding on generated pictures by reading single pixels and sizes.
 * Expected values follow from where the colours meet in the source, with some room where smoothing
 * mixes them.
 */
#include "corbel/utils/ImageUtils.h"

#include "support/Pictures.h"
#include "support/Printers.h"

#include <QPainter>
#include <gmock/gmock.h>

TEST(ImageUtilsTest, ScaleFillsTheSizeAndCutsEqualStripsOffBothSides)
{
    // Only the middle square is not red.
    QImage wide = plainPicture({1000, 500}, Qt::red);
    // The temporary painter ends with this statement, so the drawing is complete before `wide` is
    // copied or scaled.
    QPainter(&wide).drawImage(250, 0, twoColorPicture({500, 500}, Qt::green, Qt::blue));

    for (const QImage& source : {wide, wide.scaled(100, 50), wide.transformed(QTransform().rotate(90))}) {
        const QImage square = ImageUtils::scale(source, 768, 768);
        ASSERT_EQ(square.size(), QSize(768, 768));
        EXPECT_EQ(pureColorAt(square, 0, 0), "#00ff00");
        // Points on the diagonal suit both the wide and the rotated source. The colours meet at
        // 384, and the gap of 8 or 9 pixels leaves room for the smoothing when a height of 50
        // grows to 768.
        EXPECT_EQ(pureColorAt(square, 375, 375), "#00ff00");
        EXPECT_EQ(pureColorAt(square, 392, 392), "#0000ff");
        EXPECT_EQ(pureColorAt(square, 767, 767), "#0000ff");
    }
}

TEST(ImageUtilsTest, ScaleGivesWholeOpaquePixelsForAnySource)
{
    // Fractions of a pixel are cut off, and transparent parts come out opaque white.
    const QImage result = ImageUtils::scale(plainPicture({10'000, 1}, Qt::transparent), 55.9, 300.2);
    EXPECT_EQ(result.size(), QSize(55, 300));
    EXPECT_EQ(result.pixel(20, 20), 0xFFFFFFFF);
}

TEST(ImageUtilsTest, BlurSoftensAnEdgeInBothDirectionsAndLeavesTheRest)
{
    QImage picture = plainPicture({80, 60}, Qt::white);
    QPainter(&picture).fillRect(0, 0, 40, 30, Qt::black);
    const QImage blurred = ImageUtils::blur(picture, 3);

    ASSERT_EQ(blurred.size(), picture.size());
    EXPECT_EQ(blurred.pixel(0, 0), 0xFF000000);
    EXPECT_EQ(blurred.pixel(79, 59), 0xFFFFFFFF);
    // The last black column ends up just below the middle grey of 127.5, and the first white row,
    // checked next, as far above it.
    EXPECT_NEAR(qRed(blurred.pixel(39, 5)), 113, 8);
    EXPECT_NEAR(qBlue(blurred.pixel(5, 30)), 142, 8);
}

TEST(ImageUtilsTest, DecodeReducesToTheLongestSideAskedFor)
{
    const QByteArray file = pictureFile(plainPicture({400, 100}, Qt::red), "JPEG");
    EXPECT_EQ(ImageUtils::decode(file, 200).size(), QSize(200, 50));
    // A picture smaller than the limit is not enlarged.
    EXPECT_EQ(ImageUtils::decode(file, 800).size(), QSize(400, 100));
}
