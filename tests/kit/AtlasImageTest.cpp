/*
 * Draws skins from the atlas in a real window and judges them by the pixels of the grabbed
 * picture. One test looks for seams between the pieces of a skin, the other for corners that were
 * stretched.
 */
#include "support/QmlFixture.h"

class AtlasImageTest : public QmlFixture
{};

TEST_F(AtlasImageTest, ATranslucentSkinShowsNoSeamsAtFractionalScales)
{
    load(R"(Item { Repeater { model: 12; AtlasImage {
        x: 3 + index * 0.37; y: 10 + index * 50.13; width: 400.5; height: 41
        name: "background-black"; grid: Qt.rect(8, 8, 16, 16); tiled: index % 3 == 0; opacity: 0.5
    } } })");
    for (const QSize size : {QSize(640, 1136), QSize(750, 1334), QSize(333, 591)}) {
        window.resize(size);
        const QImage picture = ui.grab();
        QSet<QRgb> colors;
        for (const QQuickItem* item : scene::visibleItems(window.contentItem())) {
            // Three units less on each side keep the blended edges out of the count.
            const QRect inside = item->mapRectToScene(item->boundingRect().adjusted(3, 3, -3, -3)).toRect();
            for (int y = inside.top(); item->inherits("AtlasImage") && y <= inside.bottom(); ++y) {
                for (int x = inside.left(); x <= inside.right(); ++x)
                    colors << picture.pixel(x, y);
            }
        }
        // At half opacity, pieces that overlap or gape would add a second colour.
        EXPECT_EQ(colors.size(), 1) << size.width();
    }
}

TEST_F(AtlasImageTest, CornersKeepTheirSizeWhileTheMiddleStretches)
{
    load(R"(Item {
        AtlasImage { name: "button-selected-up-skin" }
        AtlasImage { y: 100; width: 400; height: 300; name: "button-selected-up-skin"; grid: Qt.rect(8, 8, 44, 44) }
    })");
    const QImage picture = ui.grab();
    EXPECT_EQ(picture.copy(0, 100, 8, 8), picture.copy(0, 0, 8, 8));
    // The far corner starts at 400 - 8 = 392 across and 100 + 300 - 8 = 392 down; in the
    // unstretched skin it starts at 52.
    EXPECT_EQ(picture.copy(392, 392, 8, 8), picture.copy(52, 52, 8, 8));
    EXPECT_EQ(picture.pixel(200, 250), picture.pixel(30, 30));
    EXPECT_NE(picture.pixel(200, 250), picture.pixel(450, 250));
}
