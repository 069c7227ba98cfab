/*
 * Checks which item answers a touch, click or wheel turn when several could: neighbouring buttons,
 * areas covered by others, controls on a scrolling screen and nested scrollers. Most tests let the
 * items write to a log, send input, then take the log and compare it whole, so an unwanted extra
 * reaction fails as surely as a missing one.
 */
#include "support/QmlFixture.h"

using testing::ElementsAre;
using testing::IsEmpty;

class TouchTest : public QmlFixture
{
protected:
    /// The items report with `log(text)`.
    void show(const QString& items)
    {
        load("PanelScreen { property var entries: []; function log(text) { entries.push(text) }\n" + items +
             "}");
    }
    // Empties the log while returning it, so each check sees only what came since the last.
    QStringList takeLog() { return evaluate("entries.splice(0)").toStringList(); }
};

TEST_F(TouchTest, AButtonReactsAroundItsFaceButNotOnANeighbours)
{
    show(R"(
        TapArea { width: 500; height: 400; onTapped: log("card") }
        Button { x: 100; y: 42; width: 100; text: "Title"; enabled: false }
        Button { x: 200; y: 100; width: 100; text: "A"; onClicked: log(text) }
        Button { x: 200; y: 160; width: 100; text: "B"; onClicked: log(text) }
        Button { x: 100; y: 100; width: 100; text: "C"; onClicked: log(text) }
        Input { y: 300; styleName: "small_input"; onActiveFocusChanged: log("input") })");
    // A answers 12 above its top edge but not 20 above. At (150, 95) C is only 5 away, yet beside
    // the disabled button the card answers.
    const std::pair<QPointF, QString> cases[] = {
        {{250, 88}, "A"},  {{250, 80}, "card"}, {{250, 156}, "A"},
        {{250, 230}, "B"}, {{150, 95}, "card"}, {{80, 336}, "card"},
    };
    for (const auto& [point, reacting] : cases) {
        ui.tapAt(point);
        ui.clickAt(point);
        // One entry is from the tap and one from the click; the card must not answer along with a
        // button.
        EXPECT_THAT(takeLog(), ElementsAre(reacting, reacting)) << point.x() << ", " << point.y();
    }
}

TEST_F(TouchTest, ATapCountsOnlyWhenItEndsOnWhatItBeganOn)
{
    show(R"(
        header: Header {}
        TapArea { y: -50; width: 300; height: 250; onTouchBegan: log("began"); onTapped: log("tapped") }
        TapArea { x: 200; width: 100; height: 50 })");
    // Leaving and coming back still counts. The last two points are within the area's own
    // rectangle but covered, by the header and by the second area.
    const std::pair<QList<QPointF>, bool> cases[] = {
        {{{400, 200}, {120, 200}}, true},
        {{{400, 200}}, false},
        {{{100, 60}}, false},
        {{{250, 110}}, false},
    };
    for (const auto& [path, counts] : cases) {
        ui.press({100, 200});
        for (const QPointF point : path)
            ui.move(point);
        ui.release();
        EXPECT_EQ(takeLog().join(' '), counts ? "began tapped" : "began");
    }

    ui.press({100, 200});
    ui.press({150, 200}, 1);
    ui.release(1);
    // Lifting one of two fingers is not yet a tap; the area waits for the last one.
    EXPECT_THAT(takeLog(), ElementsAre("began"));
    ui.release();
    EXPECT_THAT(takeLog(), ElementsAre("tapped"));
}

TEST_F(TouchTest, AScrollMayStartOnAnyControlWithoutTriggeringIt)
{
    show(R"(
        contentHeight: 3000
        onScrollComplete: log("rest")
        TapArea { y: 600; width: 100; height: 100; onTapped: log("card") }
        Button { x: 100; y: 600; width: 100; height: 100; onClicked: log("button") }
        Input { x: 200; y: 600; width: 100; height: 100; onActiveFocusChanged: log("input") }
        TextArea { x: 300; y: 600; width: 100; height: 100; onActiveFocusChanged: log("area") })");
    for (const qreal x : {50, 150, 230, 350}) {
        // Puts the controls, at 600 to 700, back under the drag's starting point.
        evaluate("verticalScrollPosition = 0");
        ui.drag({x, 650}, {x, 250});
        ui.advance(1s);
        EXPECT_THAT(takeLog(), ElementsAre("rest")) << x;
        EXPECT_GT(evaluate("verticalScrollPosition").toReal(), 250) << x;
    }

    evaluate("verticalScrollPosition = 0");
    ui.fling({450, 500}, {450, 300});
    ui.advance(5s);
    // The finger travels only 200, so the rest must come from momentum.
    EXPECT_GT(evaluate("verticalScrollPosition").toReal(), 400);
}

TEST_F(TouchTest, TheWheelScrollsTheInnerScrollerFirstAndThenAllComesToRest)
{
    show(R"(
        contentHeight: 3000
        onScrollComplete: log("rest")
        ScrollContainer { id: inner; width: 500; height: 400; Item { width: 1; height: 450 } })");
    const QImage atRest = ui.grab();
    ui.wheel({250, 200}, -1);
    // The content is 450 - 400 = 50 longer than the view, so one notch reaches the end.
    EXPECT_EQ(evaluate("inner.contentY"), 50);
    EXPECT_THAT(takeLog(), IsEmpty());

    ui.wheel({250, 200}, -2);
    // The inner scroller has no way left to go, so the screen takes both notches, 88 each.
    EXPECT_EQ(evaluate("verticalScrollPosition"), 176);
    EXPECT_THAT(takeLog(), ElementsAre("rest"));
    ui.advance(100ms);
    EXPECT_NE(ui.grab(), atRest) << "the scroll bars show";
    ui.advance(1s);
    // The scrolled items paint nothing, so the pictures can match although the positions differ.
    EXPECT_EQ(ui.grab(), atRest);

    // The content grows after the scroll has been started, and the target must follow: 900 - 400 =
    // 500, not the old end of 50.
    evaluate("inner.contentY = 0; inner.scrollToEnd(500); inner.contentHeight = 900");
    ui.advance(1s);
    EXPECT_EQ(evaluate("inner.contentY"), 500);
}

TEST_F(TouchTest, OnlyALinkOfAnHtmlTextOpensAnything)
{
    show(R"(HtmlText { html: "Accept the long <a href='https://solk.example/terms'>terms</a>"
                             + " <a href='file:///etc/passwd'>here</a>" })");
    ui.tapAt(ui.pointOn("Accept the long terms here") - QPointF(40, 0));
    ui.tapLink("passwd");
    ui.tapLink("/terms");
    // Three taps leave one entry: neither the plain words nor the file link opened anything.
    EXPECT_THAT(fake::device().opened, ElementsAre("https://solk.example/terms"));
}
