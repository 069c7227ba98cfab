/*
 * Drags the knobs of a DoubleSliderView on a scrollable page and checks the value that reaches the
 * DoubleSlider behind it. The fixture binds the two, drag() moves a knob by its name, and knobs()
 * reads the value back as distances along the track.
 */
#include "corbel/ui/DoubleSlider.h"

#include "support/QmlFixture.h"

class DoubleSliderTest : public QmlFixture
{
protected:
    DoubleSliderTest() : QmlFixture({1000, 1776})
    {
        load(R"(Flickable {
            id: page
            required property DoubleSlider range
            contentHeight: 3000
            DoubleSliderView { x: 30; y: 400; slider: page.range }
        })",
             {{"range", QVariant::fromValue(&slider)}});
    }

    void drag(const char* knob, QPointF to) { ui.drag(ui.rectOf(knob).center(), to); }
    // The value holds fractions of a track 440 long. QPointF compares with a tolerance, so the
    // product needs no rounding.
    [[nodiscard]] QPointF knobs() const { return QPointF(slider.value().left, slider.value().right) * 440; }

    DoubleSlider slider;
};

TEST_F(DoubleSliderTest, TheKnobsKeepToTheTrackAndApart)
{
    EXPECT_EQ(knobs(), QPointF(15, 440));
    drag("Minimum", {499, 420});
    EXPECT_EQ(knobs(), QPointF(424, 440));

    slider.setValue({0, 0.5});
    EXPECT_EQ(knobs(), QPointF(0, 220));
    drag("Minimum", {1, 420});
    drag("Maximum", {1, 420});
    // A drag keeps the lower knob at 15 or more and the knobs 16 apart: 15 + 16 = 31 here, 440 -
    // 16 = 424 above.
    EXPECT_EQ(knobs(), QPointF(15, 31));
    drag("Maximum", {499, 420});
    EXPECT_EQ(knobs(), QPointF(15, 440));
}

TEST_F(DoubleSliderTest, ATapMovesNothingAndACrookedDragDoesNotScroll)
{
    int changes = 0;
    QObject::connect(&slider, &DoubleSlider::change, [&] { ++changes; });
    ui.tap("Maximum");
    ui.tapAt({250, 425});
    EXPECT_EQ(changes, 0);

    drag("Maximum", {316, 100});
    EXPECT_GT(changes, 1);
    EXPECT_EQ(knobs(), QPointF(15, 300));
    EXPECT_NEAR(ui.rectOf("Maximum").center().x(), 316, 2);
    EXPECT_EQ(evaluate("contentY"), 0);
}
