/*
 * Checks that pop-ups keep input from the screen beneath and give it back when they close, and
 * where a picker's list opens on a phone and on a tablet. showPicker() loads a fresh page and
 * opens its list, and listRect() finds the open list by its accessible role. The member backs
 * counts the window's backPressed signals, which must not come while a pop-up is there to be
 * closed instead.
 */
#include "support/QmlFixture.h"

class PopupTest : public QmlFixture
{
protected:
    PopupTest() : QmlFixture({640, 1136})
    {
        QObject::connect(&window, &StageWindow::backPressed, [this] { ++backs; });
    }

    void showPicker(int y)
    {
        load(QString(R"(Item { PickerList {
            x: 250; y: %1; width: 240; prompt: "Select"; accessibleName: "City"
            choice: Choice { id: cities; labels: Array.from(Array(86).keys(), n => "City " + n) }
        } })")
                 .arg(y));
        ui.tap("City");
    }

    // Settles first, so that the box is measured at rest. The result is an empty rectangle when no
    // list shows.
    QRectF listRect()
    {
        ui.settle();
        for (const QQuickItem* item : scene::visibleItems(window.contentItem())) {
            if (scene::accessibleRole(item) == QAccessible::List)
                return scene::stageRect(item);
        }
        return {};
    }

    int backs = 0;
};

TEST_F(PopupTest, AModalPopupIsCentredOverTheDimmedStageAndShieldsIt)
{
    load(R"(PanelScreen {
        property int clicks
        contentHeight: 2000
        Button { text: "Below"; onClicked: ++clicks }
        Input { y: 100; prompt: "Name" }
        ModalPopup { id: first; Button { width: 200; height: 101; text: "First" } }
        ModalPopup { id: second; Label { text: "Second" } }
    })");
    ui.type("Name", "a");
    evaluate("first.open()");
    EXPECT_LT((ui.rectOf("First").center() - QPointF(250, 443.5)).manhattanLength(), 1);
    const QColor corner = ui.grab().pixelColor(639, 1135);
    // The cover mixes 80 % of red 0x29 with 20 % of 0xFC: 32.8 + 50.4 = 83.2. The last pixel of
    // the window proves that it reaches the corner.
    EXPECT_NEAR(corner.red(), 0.8 * 0x29 + 0.2 * 0xFC, 2);

    ui.tap("Below");
    ui.click("Below");
    ui.wheel({50, 700}, -1);
    ui.drag({50, 700}, {50, 300});
    ui.key(Qt::Key_Tab);
    ui.typeText("b");
    EXPECT_EQ(evaluate("clicks + verticalScrollPosition"), 0);

    evaluate("second.open()");
    // A back press closes only the topmost pop-up; Escape then does the same for the one below it.
    ui.key(Qt::Key_Back);
    EXPECT_EQ(evaluate("first.opened && !second.opened"), true);
    ui.key(Qt::Key_Escape);
    EXPECT_EQ(backs, 0);
    ui.typeText("c");
    // The "b" typed under the pop-up is lost, while "c" arrives because the input has the focus
    // again once both pop-ups are closed.
    EXPECT_EQ(ui.textOf("Name"), "ac");
    ui.key(Qt::Key_Escape);
    EXPECT_EQ(backs, 1);
}

TEST_F(PopupTest, APickerOnAPhoneOpensOnItsChoiceInTheMiddleOfTheStage)
{
    showPicker(100);
    // 33 + 434 = 467, which leaves 33 on the right of the 500 wide stage as well.
    EXPECT_EQ(listRect().toRect(), QRect(33, 33, 434, 821));
    // Named as its button, for a screen reader that the focus leads into it.
    const QQuickItem* list = window.activeFocusItem();
    ASSERT_TRUE(list);
    EXPECT_EQ(scene::accessibleRole(list), QAccessible::Dialog);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(const_cast<QQuickItem*>(list))->text(QAccessible::Name),
              "City");
    ui.tap("City 60");
    EXPECT_EQ(evaluate("cities.selectedIndex"), 60);
    EXPECT_EQ(ui.texts(), QStringList{"City 60"});
    // The focus is back on the picker, which now reads its choice after its name.
    ASSERT_TRUE(window.activeFocusItem());
    EXPECT_EQ(scene::accessibleRole(window.activeFocusItem()), QAccessible::ComboBox);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(window.activeFocusItem())->text(QAccessible::Name),
              "City: City 60");

    ui.tap("City: City 60");
    EXPECT_TRUE(listRect().contains(ui.rectOf(Target("City 60").withRole(QAccessible::ListItem))));
    // The list starts at x 33, so 27 falls on the frame round it, and 8 beyond the frame, where a
    // tap closes the pop-up.
    ui.tapAt({27, 400});
    EXPECT_FALSE(listRect().isEmpty()) << "the frame is not outside";
    ui.tapAt({8, 400});
    EXPECT_EQ(ui.texts(), QStringList{"City 60"});

    ui.tap("City: City 60");
    load("Item {}");
    ui.key(Qt::Key_Escape);
    EXPECT_EQ(backs, 1) << "the pop-up goes with its screen";
}

TEST_F(PopupTest, APickerOnATabletOpensBesideItsButtonAndInsideTheStage)
{
    fake::device().size = {1536, 2048};
    window.resize(768, 1024);
    for (const int y : {0, 300, 600}) {
        showPicker(y);
        // The frame adds 11 on each side of the list. The box it must lie in ends at 10.9 + 478.2
        // = 489.1, which keeps 10.9 free at both sides of the stage.
        const QRectF bubble = listRect().adjusted(-11, -11, 11, 11);
        EXPECT_TRUE(QRectF(10.9, 10.9, 478.2, 644.2).contains(bubble)) << y;
        EXPECT_FALSE(bubble.intersects(ui.rectOf(Target("City").withRole(QAccessible::ComboBox)))) << y;
        EXPECT_GT(bubble.height(), 250) << y;
        ui.tap("City 2");
        EXPECT_EQ(ui.texts(), QStringList{"City 2"});
    }
}
