/*
 * Tests the packer that turns a table of pictures into one atlas image. The first test feeds it
 * faulty tables and checks the message of the error, running parsing, name check, drawing and
 * packing in the order in which they depend on each other. The second packs sixty sprites and
 * checks the pixels around each.
 */
#include "packer/Artist.h"
#include "packer/Atlas.h"

#include <gmock/gmock.h>

using namespace packer;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Packer, NamesTheFaultOfABadTable)
{
    // Each row pairs a table with a fragment of the expected message; the wording around the
    // fragment is free to change.
    const std::pair<QStringList, const char*> cases[] = {
        {{"other 8x8 box teal"}, "missing: dot"},
        {{"dot 8x8 box teal", "dot 8x8 disc teal"}, "listed twice: dot"},
        {{"dot 8x0 box teal"}, "not a size: 8x0"},
        {{"dot 8x8 box taupe"}, "box taupe"},
        {{"dot 8x8 box teal rund=2"}, "unknown option: rund=2"},
        {{"dot 8x8 box teal shift=2"}, "not a number"},
        {{"dot 8x8 blob teal"}, "unknown shape: blob"},
        {{"dot 8x8 art/absent teal"}, "absent.svg"},
        {{"dot 2000x8 box teal"}, "no room in the atlas for dot"},
    };
    const Artist artist{.folders = {{"art", SOLK_SOURCE_DIR "/assets/art"}}};
    for (const auto& fault : cases) {
        // The whole chain runs inside the lambda because the faults surface at different stages: a
        // missing name needs a parsed table, and a lack of room shows up in packing.
        const auto build = [&] {
            const QList<Picture> pictures = parsePictures(fault.first, parsePalette({"teal #00676E"}));
            requireNames(pictures, {"dot"});
            return Atlas::pack({{"dot", artist.draw(pictures[0], 1)}});
        };
        EXPECT_THAT(build, ThrowsMessage<Error>(HasSubstr(fault.second)));
    }
}

TEST(Packer, SurroundsEverySpriteWithItsOwnPixels)
{
    QMap<QString, QImage> sprites;
    for (int i = 1; i <= 60; ++i) {
        // Spreads the sizes over 1 to 150 by 1 to 90. For i = 5, 185 % 150 gives a width of 36 and
        // 265 % 90 a height of 86.
        QImage sprite(1 + i * 37 % 150, 1 + i * 53 % 90, QImage::Format_ARGB32);
        // The red value is the sprite's number, so a rim that holds a neighbour's pixels does not
        // match.
        sprite.fill(qRgba(i, 100, 200, 128));
        sprites.insert(QString::number(i), sprite);
    }

    const Atlas atlas = Atlas::pack(sprites);

    for (const auto& [name, sprite] : sprites.asKeyValueRange()) {
        // As a sprite has one colour, scaling it up by two pixels each way gives the sprite with a
        // rim one pixel wide.
        const QImage withRim = sprite.scaled(sprite.size() + QSize(2, 2));
        EXPECT_TRUE(atlas.image.copy(atlas.regions[name].adjusted(-1, -1, 1, 1)) == withRim)
            << qPrintable(name);
    }
}
