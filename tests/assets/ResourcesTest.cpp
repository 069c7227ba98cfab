/*
 * Checks the finished resources as the program will load them: sprites, map markers and fonts.
 * `readSprites` cuts the atlas into named images by the XML that describes it, and the sprite
 * tests look these up by name or by pattern. Two helpers judge pixels, one finding images that
 * show nothing and the other finding skins that would smear when stretched.
 */
#include "packer/Table.h"

#include <QImage>
#include <QRawFont>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <gmock/gmock.h>

namespace {

constexpr int SCALE = 2;

QMap<QString, QImage> readSprites()
{
    const QImage atlas(":/solk/sprites.png");
    QMap<QString, QImage> sprites;
    QXmlStreamReader xml(packer::readFile(":/solk/sprites.xml"));
    // Reads from whichever element the reader stands on, so the same lambda serves the root's
    // scale and each sprite's rectangle.
    const auto number = [&](const char* name) { return xml.attributes().value(name).toInt(); };
    xml.readNextStartElement();
    EXPECT_EQ(number("scale"), SCALE);
    // Skipping to the end of the element lets the next call find its sibling. Without it, that
    // call would look for a child, find none and end the loop after one sprite.
    for (; xml.readNextStartElement(); xml.skipCurrentElement()) {
        sprites.insert(xml.attributes().value("name").toString(),
                       atlas.copy(number("x"), number("y"), number("width"), number("height")));
    }
    return sprites;
}

bool isBlank(const QImage& image)
{
    // Takes the size and format of the image, since images of different formats do not compare
    // equal. A null image gives a null blank and so counts as blank.
    QImage blank(image.size(), image.format());
    blank.fill(Qt::transparent);
    return image == blank;
}

/// Whether the columns and the rows that `grid` stretches are alike, so that nothing smears.
bool stretchesCleanly(const QImage& skin, const QRect& grid)
{
    constexpr int UNSEEN_DIFFERENCE = 24;
    // Grids are in layout units and the sprites in pixels: {8, 8, 16, 16} becomes {16, 16, 32,
    // 32}.
    const QRect centre(grid.topLeft() * SCALE, grid.size() * SCALE);
    // A grid that reaches beyond the skin fails here, before a model pixel could be read from
    // outside the image.
    if (!skin.rect().contains(centre))
        return false;
    for (int y = 0; y < skin.height(); ++y) {
        for (int x = 0; x < skin.width(); ++x) {
            // Premultiplying takes the colour out of fully transparent pixels, so that an
            // invisible difference does not count.
            const QRgb pixel = qPremultiply(skin.pixel(x, y));
            // A pixel in a stretched column is compared with the middle column, and one in a
            // stretched row with the middle row. With the centre {16, 16, 32, 32}, whose middle is
            // (31, 31), pixel (20, 5) is held against (31, 5) and (20, 40) against (31, 31).
            // Corner pixels are compared with themselves and pass.
            const QRgb model =
                qPremultiply(skin.pixel(centre.contains(x, centre.y()) ? centre.center().x() : x,
                                        centre.contains(centre.x(), y) ? centre.center().y() : y));
            // The largest difference of the four channels decides; 24 still passes and 25 fails.
            if (std::max({std::abs(qRed(pixel) - qRed(model)), std::abs(qGreen(pixel) - qGreen(model)),
                          std::abs(qBlue(pixel) - qBlue(model)), std::abs(qAlpha(pixel) - qAlpha(model))}) >
                UNSEEN_DIFFERENCE)
                return false;
        }
    }
    return true;
}

} // namespace

TEST(Resources, EverySpriteShowsSomething)
{
    const QMap<QString, QImage> sprites = readSprites();
    // `value` returns a null image for an unknown name, so a sprite that is missing from the atlas
    // fails as blank.
    for (const QString& name : packer::readRows(SOLK_SOURCE_DIR "/assets/tables/required-sprites.txt"))
        EXPECT_FALSE(isBlank(sprites.value(name))) << qPrintable(name);
}

TEST(Resources, SkinsStretchCleanlyOnTheirGrids)
{
    // A name may match several patterns and must then stretch cleanly on each grid: "tab-down-"
    // skins are tested with the "^tab-" grid as well.
    const std::pair<const char*, QRect> grids[] = {
        {"^(alternative-)?background-|^placeholder", {8, 8, 16, 16}},
        {"^background-black", {2, 2, 28, 28}},
        {"^button-(call-to-action-|danger-)?(up|down|disabled)-skin", {5, 5, 50, 50}},
        {"^button-selected-", {8, 8, 44, 44}},
        {"^tab-", {10, 10, 22, 22}},
        {"^tab-down-", {8, 8, 16, 16}},
        {"^list-item-", {13, 0, 2, 82}},
        {"^list-inset-item-first-", {13, 13, 3, 70}},
        {"^list-inset-item-last-", {13, 0, 3, 75}},
        {"^list-inset-item-single-", {13, 13, 3, 62}},
    };
    const QMap<QString, QImage> sprites = readSprites();
    for (const auto& [pattern, grid] : grids) {
        const QStringList names = sprites.keys().filter(QRegularExpression(pattern));
        // Keeps a pattern from passing just because a renamed sprite no longer matches it.
        EXPECT_FALSE(names.isEmpty()) << pattern;
        for (const QString& name : names)
            EXPECT_TRUE(stretchesCleanly(sprites[name], grid)) << qPrintable(name);
    }
}

TEST(Resources, MarkersStandOnTheirBottomCentre)
{
    for (int frame = 0; frame < 14; ++frame) {
        const QImage marker(QString(":/solk/markers/marker_%1.png").arg(frame));
        // Stops the test on a wrong size, which is also what a marker that failed to load would
        // have, before the pixel below is read.
        ASSERT_EQ(marker.size(), QSize(64, 80) * SCALE) << frame;
        // At 128 by 160 pixels this is the pixel (64, 159), which must not be fully transparent.
        EXPECT_GT(qAlpha(marker.pixel(marker.width() / 2, marker.height() - 1)), 0) << frame;
    }
}

TEST(Resources, EveryFontCoversTheAccentedLatinLetters)
{
    for (const QString face : {"regular", "bold", "html"}) {
        const QRawFont font(":/solk/fonts/" + face, 22);
        ASSERT_TRUE(font.isValid()) << qPrintable(face);
        // Runs through the code points 0xC0 to 0x17E without a gap, so the signs × and ÷ among
        // them are required too. A failure prints the code point as a number.
        for (uint letter = U'À'; letter <= U'ž'; ++letter)
            EXPECT_TRUE(font.supportsCharacter(letter)) << qPrintable(face) << " lacks " << letter;
    }
}
