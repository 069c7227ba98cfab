/*
 * Checks a stage 500 units wide scaled into a window: how it is painted, how touches and typed
 * text arrive, and which scroller a paging key moves. The tests load a QML snippet through the
 * inherited fixture, drive it with `ui`, and mostly read the result back by evaluating expressions
 * inside the loaded scene. Tests that loop over key presses keep one scene for all their cases, so
 * positions, focus and open popups carry over unless a case resets them.
 */
#include "support/QmlFixture.h"

using testing::ElementsAre;

class StageWindowTest : public QmlFixture
{
protected:
    // Gives a stage 887 high (1136 * 500 / 640 = 887.5, rounded down), on which the scroll
    // distances below depend.
    StageWindowTest() : QmlFixture({640, 1136}) {}
};

TEST_F(StageWindowTest, TheStageFillsAWindowOfAnySize)
{
    load(R"(Item { Rectangle { x: 250; width: 250; height: Stage.height; color: "red" } })");
    // The expected height is the window's in stage units, rounded down: 1920 * 500 / 1080 = 888.9
    // gives 888.
    for (const auto& [size, height] :
         {std::pair{QSize(1080, 1920), 888}, {{768, 1024}, 666}, {{320, 480}, 750}}) {
        window.resize(size);
        const QImage picture = ui.grab();
        EXPECT_EQ(window.contentItem()->size(), QSizeF(500, height));
        // At 1080 wide, 888 units scale to only 1918 of the 1920 pixels, so this corner would show
        // a strip left unpainted by the rounding.
        EXPECT_EQ(picture.pixel(size.width() - 1, size.height() - 1), 0xFFFF0000);
        EXPECT_EQ(picture.pixel(size.width() / 2 - 2, 0), 0xFFFCFBF6);
    }
}

TEST_F(StageWindowTest, TouchesAndKeysReachItemsOnTheScaledStage)
{
    load(R"(ListView {
        id: list
        property int tapped: -1
        model: 100
        header: TextInput { width: 500; height: 50; Accessible.role: Accessible.EditableText; Accessible.name: "Name" }
        delegate: MouseArea {
            required property int index
            width: 500; height: 100
            Accessible.role: Accessible.Button; Accessible.name: "Row " + index
            onClicked: list.tapped = index
        }
    })");
    ui.type("Name", "first");
    // Replaces the first text instead of adding to it. The emoji takes two UTF-16 units.
    ui.type("Name", "Zoë 😀");
    EXPECT_THAT(ui.texts(), ElementsAre("Zoë 😀"));

    ui.drag({250, 700}, {250, 300});
    ui.advance(1s);
    // The header moves the list's origin away from zero, hence originY. A path of 400 may scroll
    // less, as a drag must first pass a threshold.
    EXPECT_NEAR(evaluate("contentY - originY").toReal(), 350, 60);
    EXPECT_EQ(evaluate("tapped"), -1);

    // Row 70 starts 7000 below the first row, far outside the window, so it has to be brought into
    // view first.
    ui.tap("Row 70");
    EXPECT_EQ(evaluate("tapped"), 70);
    ui.click("Row 3");
    EXPECT_EQ(evaluate("tapped"), 3);
    EXPECT_THROW(ui.tap("Row 100"), std::runtime_error);
}

TEST_F(StageWindowTest, SeveralFingersAreFollowedApart)
{
    load("MultiPointTouchArea { touchPoints: [TouchPoint { id: a }, TouchPoint { id: b }] }");
    ui.press({100, 100});
    ui.press({200, 200}, 1);
    ui.move({300, 400}, 1);
    // The first finger stays at 100 while the second moves to 300.
    EXPECT_NEAR(evaluate("b.x - a.x").toReal(), 200, 1);
    ui.release();
    EXPECT_EQ(evaluate("!a.pressed && b.pressed"), true);
}

// A screen 3000 high in a view of 887, whose page is 847 and whose end is at 2113.
constexpr auto SCROLLING_FORM = R"(PanelScreen {
    id: form
    property int rests
    contentHeight: 3000
    onScrollComplete: ++rests
    Input { width: 400; prompt: "Name" }
    TextArea { y: 100; width: 400; height: 150; prompt: "Notes" }
    ScrollContainer {
        id: inner
        y: 300; width: 300; height: 200
        Input { y: 150; width: 200; prompt: "Inner" }
        Item { width: 1; height: 500 }
    }
})";

TEST_F(StageWindowTest, PageAndCtrlHomeOrEndScrollTheScreenWhereverTheFocusIs)
{
    load(SCROLLING_FORM);
    struct Case
    {
        // Null gives the focus to the screen itself.
        const char* focus;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        qreal from;
        qreal to;
        int rests;
        // What the focused input holds once "!" is typed after the key, over "ab".
        const char* typed = "ab!";
    };
    // A page is the view less 40 (887 - 40 = 847), and targets are clamped: 1000 - 847 = 153, but
    // 2000 + 847 stops at 2113. In the last case the text area uses Ctrl+Home for its own cursor,
    // so the screen stays put and "!" lands before "ab".
    const Case cases[] = {
        {nullptr, Qt::Key_PageDown, {}, 0, 847, 1},
        {nullptr, Qt::Key_PageUp, {}, 1000, 153, 1},
        {nullptr, Qt::Key_PageDown, {}, 2000, 2113, 1},
        // Pushing against the end is how a list is asked for more.
        {nullptr, Qt::Key_PageDown, {}, 2113, 2113, 1},
        {nullptr, Qt::Key_End, Qt::ControlModifier, 2113, 2113, 1},
        {nullptr, Qt::Key_Home, Qt::ControlModifier, 1000, 0, 1},
        {nullptr, Qt::Key_End, {}, 1000, 1000, 0},
        {nullptr, Qt::Key_PageDown, Qt::ShiftModifier, 1000, 1000, 0},
        {"Name", Qt::Key_PageDown, {}, 0, 847, 1},
        {"Name", Qt::Key_End, Qt::ControlModifier, 0, 2113, 1},
        {"Name", Qt::Key_Home, Qt::ControlModifier, 1000, 0, 1},
        {"Notes", Qt::Key_PageDown, {}, 0, 847, 1},
        {"Notes", Qt::Key_PageUp, {}, 1000, 153, 1},
        {"Notes", Qt::Key_Home, Qt::ControlModifier, 1000, 1000, 0, "!ab"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << (test.focus ? test.focus : "no input") << ", key " << std::hex
                                        << int(test.key) << ", from " << std::dec << test.from);
        if (test.focus)
            ui.type(test.focus, "ab");
        else
            evaluate("form.forceActiveFocus()");
        // Comes after the focus change, which may itself scroll. Clearing `rests` last leaves only
        // the key's own rest to count.
        evaluate(QString("verticalScrollPosition = %1; rests = 0").arg(test.from));
        ui.key(test.key, test.modifiers);
        EXPECT_EQ(evaluate("verticalScrollPosition").toReal(), test.to);
        EXPECT_EQ(evaluate("rests").toInt(), test.rests);
        EXPECT_EQ(evaluate("inner.contentY").toReal(), 0);
        if (test.focus) {
            // Shows both that the input kept the focus and where the key left its cursor.
            ui.typeText("!");
            EXPECT_EQ(ui.textOf(test.focus), test.typed);
        }
    }
}

TEST_F(StageWindowTest, TheAreaAroundTheFocusScrollsFirstAndThenTheOneAroundIt)
{
    load(SCROLLING_FORM);
    ui.type("Inner", "ab");
    evaluate("inner.contentY = 0; verticalScrollPosition = 0");
    // Each step starts where the one before left both areas, so their order matters.
    struct Step
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        qreal inner;
        qreal screen;
    };
    // The inner area's page is 160, and its end at 300. Out of sight, it leaves the key to the screen.
    const Step steps[] = {
        {Qt::Key_PageDown, {}, 160, 0},
        {Qt::Key_PageDown, {}, 300, 0},
        {Qt::Key_PageDown, {}, 300, 847},
        {Qt::Key_Home, Qt::ControlModifier, 300, 0},
        {Qt::Key_Home, Qt::ControlModifier, 0, 0},
        {Qt::Key_End, Qt::ControlModifier, 300, 0},
        {Qt::Key_End, Qt::ControlModifier, 300, 2113},
    };
    // The second page is cut from 320 to 300. With the inner area at its end, the third moves the
    // screen to 847, which hides that area at 300 to 500. So the first Ctrl+Home brings the screen
    // back, and only the second rewinds the inner area.
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << "to " << step.inner << ", " << step.screen);
        ui.key(step.key, step.modifiers);
        EXPECT_EQ(evaluate("inner.contentY").toReal(), step.inner);
        EXPECT_EQ(evaluate("verticalScrollPosition").toReal(), step.screen);
    }
}

TEST_F(StageWindowTest, WhatAPopUpOrTheSideMenuCoversDoesNotScroll)
{
    // More of the screen shows beside the menu than of the menu.
    load(R"(Drawer {
        drawerWidth: 200
        leftDrawer: ScrollContainer { id: menu; anchors.fill: parent; Item { width: 1; height: 2000 } }
        PanelScreen {
            id: form
            anchors.fill: parent
            contentHeight: 3000
            ModalPopup {
                id: popup
                List { id: list; width: 300; height: 300; model: 50; delegate: Item { width: 300; height: 50 } }
            }
        }
    })");
    struct Case
    {
        const char* setUp;
        // The one scroller that must move, spelled exactly as in the loop below, or null if none
        // may.
        const char* moved;
    };
    // Two rows are 100 high in a list of 300, which leaves nothing to scroll, yet the key must not
    // pass to the screen behind.
    const Case cases[] = {
        {"", "form.verticalScrollPosition"},
        {"open = true", "menu.contentY"},
        {"popup.open()", "list.contentY - list.originY"},
        {"list.model = 2; popup.open()", nullptr},
    };
    for (const Case& test : cases) {
        evaluate("open = false; popup.close(); list.model = 50");
        evaluate(test.setUp);
        // Lets the menu or popup finish moving before the key is sent.
        ui.advance(1s);
        ui.key(Qt::Key_PageDown);
        for (const char* scroller :
             {"form.verticalScrollPosition", "menu.contentY", "list.contentY - list.originY"}) {
            EXPECT_EQ(evaluate(scroller).toReal() > 0, test.moved && QString(test.moved) == scroller)
                << test.setUp << ": " << scroller;
        }
        // The check is only for a position above zero, so a leftover one would count as movement
        // in the next case.
        evaluate("form.verticalScrollPosition = 0; menu.contentY = 0; list.positionViewAtBeginning()");
    }
}

TEST_F(StageWindowTest, CtrlHomeAndEndReachTheEndsOfAListThatGuessesItsLength)
{
    load(R"(List {
        id: list
        width: 500; height: 600
        topMargin: 30; bottomMargin: 30
        model: 2000
        delegate: Item { required property int index; width: 500; height: index < 1990 ? 20 : 100 }
    })");
    // Judged by its first rows the list is 2000 * 20 = 40000 long, but it is 1990 * 20 + 10 * 100
    // = 40800, so a jump to the guessed end falls 800 short.
    ui.key(Qt::Key_End, Qt::ControlModifier);
    // 570 is the height less the bottom margin. At the true end that line is the last row's
    // bottom, 100 below its y. If the row was not created, `?.` makes the comparison fail without
    // a script error.
    EXPECT_EQ(evaluate("list.contentY + 570 - list.itemAtIndex(1999)?.y"), 100)
        << "the longer rows at the end";
    ui.key(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(evaluate("list.itemAtIndex(0)?.y - list.contentY"), 30);
}
