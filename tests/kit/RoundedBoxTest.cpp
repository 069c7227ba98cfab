#include "support/QmlFixture.h"

namespace {

/// How much of a pixel a box of that rectangle and radius, in pixels, covers; from a grid of samples.
qreal coverage(const QRectF& box, qreal radius, QPoint pixel)
{
    constexpr int SAMPLES = 8;
    int inside = 0;
    for (int i = 0; i < SAMPLES * SAMPLES; ++i) {
        const QPointF point = QPointF(pixel) + QPointF(i % SAMPLES + 0.5, i / SAMPLES + 0.5) / SAMPLES;
        // The nearest point of the box's inner rectangle, whose corners are the centres of the curves.
        const QPointF centre(std::clamp(point.x(), box.left() + radius, box.right() - radius),
                             std::clamp(point.y(), box.top() + radius, box.bottom() - radius));
        inside += box.contains(point) && QLineF(point, centre).length() <= radius;
    }
    return qreal(inside) / (SAMPLES * SAMPLES);
}

} // namespace

class RoundedBoxTest : public QmlFixture
{};

// At a fractional scale the corners must meet the straight parts without a line between them, and the curves
// must be as smooth as the pixels allow: each pixel is as dark as the share of it that the box covers.
TEST_F(RoundedBoxTest, EveryPixelIsCoveredAsMuchAsTheBoxCoversItAtFractionalScales)
{
    const QQuickItem* root = load(R"(Item {
        RoundedBox { x: 13.37; y: 20.61; width: 200.3; height: 90.7; radius: 28; color: "black" }
        RoundedBox { x: 40.5; y: 140.25; width: 300; height: 56; radius: height / 2; color: "black" }
        RoundedBox { x: 250.7; y: 30.1; width: 11; height: 11; radius: width / 2; color: "black" }
    })");
    for (const QSize size : {QSize(640, 1136), QSize(1080, 2340), QSize(1536, 2048)}) {
        window.resize(size);
        const QImage picture = ui.grab();
        const qreal paper = qRed(BaseSOLKTheme::PRIMARY_BACKGROUND_COLOR);
        for (const QQuickItem* box : root->childItems()) {
            const QRectF shown = box->mapRectToScene(box->boundingRect());
            const qreal radius = box->property("radius").toReal() * shown.width() / box->width();
            qreal worst = 0;
            for (int y = qFloor(shown.top()) - 1; y <= qCeil(shown.bottom()); ++y) {
                for (int x = qFloor(shown.left()) - 1; x <= qCeil(shown.right()); ++x) {
                    const qreal drawn = (paper - qRed(picture.pixel(x, y))) / paper;
                    worst = std::max(worst, std::abs(drawn - coverage(shown, radius, {x, y})));
                }
            }
            EXPECT_LT(worst, 0.25) << size.width() << " " << shown.width() << "x" << shown.height();
        }
    }
}

TEST_F(RoundedBoxTest, AnOutlineRunsInsideTheEdgeAndLeavesTheMiddleItsColour)
{
    constexpr QRgb PAPER = 0xFF000000 | BaseSOLKTheme::PRIMARY_BACKGROUND_COLOR;
    load(R"(RoundedBox {
        width: 100; height: 100; radius: 50; color: "transparent"; outlineColor: "black"; outlineWidth: 10
    })");
    const QImage picture = ui.grab();
    EXPECT_EQ(picture.pixel(50, 50), PAPER);
    EXPECT_EQ(picture.pixel(50, 5), 0xFF000000);
    EXPECT_EQ(picture.pixel(95, 50), 0xFF000000);
    EXPECT_EQ(picture.pixel(50, 12), PAPER);
    // Beyond the curve of the corner.
    EXPECT_EQ(picture.pixel(5, 5), PAPER);
}
