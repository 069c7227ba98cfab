// Every control in every style and state.
#include "support/QmlFixture.h"

// Fixture for the control pictures. A test passes a piece of QML to shoot(), which has show() wrap
// it in a complete screen and then pages through the result. A test that has to operate the
// controls itself calls show() alone and takes its own pictures. The members are protected because
// TEST_F derives a class from this one for each test.
class Gallery : public QmlFixture
{
protected:
    Gallery() : QmlFixture(chosenScreenSize()) {}

    /// Shows `items` one after the other in a scrolling screen.
    void show(const QString& items)
    {
        // The items land inside the Flow, and the two braces after them close the Flow and the
        // PanelScreen. They therefore have to be complete QML objects with balanced braces: one
        // brace too many would close the Flow early and break the whole screen.
        load(R"(import Solk.Theme
            PanelScreen {
                header: Header {
                    leftItems: ImageButton { upImage: "button-menu" }
                    centerItems: AtlasImage { name: "logo-header" }
                    rightItems: ImageButton { upImage: "button-back" }
                }
                Flow { width: parent.width; padding: 10; spacing: 10; )" +
             items + "}}");
    }

    /// Takes as many pictures as the items need.
    void shoot(const QString& name, const QString& items)
    {
        show(items);
        int page = 0;
        // The loop body runs first, so items that fit on one screen still get a picture. The
        // condition is false at the end of the scroll range; before that it scrolls on by one
        // viewport, and the assignment yields the new position, which is above zero and so counts
        // as true. With a maximum of 500 and a viewport of 400 the pictures are taken at 0, 400
        // and 500, the last one overlapping the one before.
        do {
            // Repeated for each page, because scrolling changes the screen just as loading does.
            ui.advance(1s);
            ui.screenshot(QString("gallery-%1-%2").arg(name).arg(++page));
        } while (evaluate(R"(verticalScrollPosition < maxVerticalScrollPosition
            && (verticalScrollPosition = Math.min(verticalScrollPosition + viewportHeight, maxVerticalScrollPosition)))")
                     .toBool());
    }
};

TEST_F(Gallery, Labels)
{
    // Style names come from the theme, so a new label style appears without a change here. White
    // labels get a gray ground to stay visible. The rectangle takes its width from the label's
    // implicitWidth, up to 480, while the label takes its width from the rectangle; using the
    // label's width in both places would make the bindings circular. The empty style name is shown
    // as "default".
    shoot("labels", R"(
        Repeater {
            model: Theme.styleNames(Look.Label)
            Rectangle {
                width: Math.min(480, label.implicitWidth); height: label.height
                color: Qt.colorEqual(label.color, "white") ? "gray" : "transparent"
                Label { id: label; width: parent.width; elide: Text.ElideRight; styleName: modelData; text: modelData || "default" }
            }
        }
        Label { text: "disabled"; enabled: false }
        Label { text: "São Paulo, Kraków, İstanbul, <b>plain</b>" }
        Caption { styleName: "item_header"; text: "Caption" }
        Caption { styleName: "item_text"; text: "A caption that is far too long"; maximumWidth: 200 }
        HtmlText { html: "By signing up you accept the <a href='example.org'><font color='#00676E'>Terms of Use</font></a>" }
    )");
}

TEST_F(Gallery, Drawers)
{
    // The drawer starts open so that it and the content share one picture, and clip keeps both
    // inside the 480 by 300 area.
    shoot("drawers", R"(
        Drawers {
            width: 480; height: 300; drawerWidth: 200; open: true; clip: true
            leftDrawer: Label { text: "Drawer" }
            Button { text: "Content" }
        }
    )");
}

TEST_F(Gallery, Buttons)
{
    // One row for each style name, with the states set as properties so that nothing has to be
    // pressed. Five buttons of 92 and four gaps of 5 add up to 480, the width also given to the
    // group and the toolbar; a sixth state would need narrower buttons.
    shoot("buttons", R"(
        Repeater {
            model: ["", "call-to-action-button", "danger-button", "quiet-button", "back-button", "forward-button", "button-group-button"]
            Row {
                spacing: 5
                Button { width: 92; styleName: modelData; text: "Up" }
                Button { width: 92; styleName: modelData; text: "Down"; down: true }
                Button { width: 92; styleName: modelData; text: "Off"; enabled: false }
                Button { width: 92; styleName: modelData; text: "On"; checked: true }
                Button { width: 92; styleName: modelData; text: "Both"; checked: true; enabled: false }
            }
        }
        Button { text: "With icon"; iconName: "icon-message-white" }
        Button { width: 200; text: "A label that shrinks to fit" }
        Button { width: 200; text: "A label that is too long even when it is small" }
        ImageButton { upImage: "icon-edit-active"; disabledImage: "icon-edit" }
        ImageButton { upImage: "icon-edit-active"; disabledImage: "icon-edit"; enabled: false }
        ButtonGroup { width: 480; labels: ["First of a group", "Second"] }
        Toolbar { width: 480; Repeater { model: 6; Button { text: "Tool " + index } } }
    )");
}

TEST_F(Gallery, Inputs)
{
    // The styles are read from the theme, without those whose name contains "stepper". Each row is
    // 186 + 142 + 142 and two gaps of 5, which makes 480. Only the password input asks for the
    // focus, since a window has one active focus item at a time.
    shoot("inputs", R"(
        Repeater {
            model: Theme.styleNames(Look.TextInput).filter(name => !name.includes("stepper"))
            Row {
                spacing: 5
                Input { width: 186; styleName: modelData; prompt: modelData || "default" }
                Input { width: 142; styleName: modelData; text: "Text" }
                Input { width: 142; styleName: modelData; text: "Off"; enabled: false }
            }
        }
        Input { width: 235; styleName: "signup_input"; password: true; text: "secret"; Component.onCompleted: forceActiveFocus() }
        Input { width: 235; text: "A text that is longer than its input" }
        Input { width: 235; height: 116; styleName: "panel_value"; multiline: true; text: "Several lines of text that wrap and go on for a while" }
        TextArea { width: 235; prompt: "Text area" }
    )");
}

TEST_F(Gallery, Selectors)
{
    // The Repeater builds the same set twice, and the second Flow is disabled, which in Qt Quick
    // disables the controls inside it too. The choice stands outside the Repeater, so both tab
    // bars and all four radio buttons share it: with index 0 selected, the first radio of each
    // pair is on and the second off.
    shoot("selectors", R"(
        Choice { id: tabs; labels: ["PROFILE", "ABOUT", "REVIEWS", "TIPS AND TRAPS"]; Component.onCompleted: selectedIndex = 0 }
        Repeater {
            model: [true, false]
            Flow {
                width: 480; spacing: 10; enabled: modelData
                Check { text: "Off" }
                Check { text: "On"; checked: true }
                Radio { choice: tabs; index: 0 }
                Radio { choice: tabs; index: 1 }
                TabBar { width: 480; choice: tabs }
                NumericStepper { field: NumberField { value: 100 } }
                ToggleSwitch { width: 140 }
                ToggleSwitch { width: 140; checked: true }
                PickerList { width: 235; prompt: "Select one:" }
                Slider { width: 235; value: 0.4 }
                ProgressBar { value: 0.66 }
                PageIndicator { count: 4; currentIndex: 1 }
            }
        }
        Slider { height: 150; orientation: Qt.Vertical; value: 0.3 }
        ProgressBar { height: 150; vertical: true; value: 0.3 }
    )");
}

TEST_F(Gallery, ListsAndPanels)
{
    // The two grouped lists differ in their style name alone. Group 0 with row 1 selects "Middle",
    // a row with neighbours on both sides, while the second group covers a single row without
    // header or footer.
    shoot("lists", R"(
        ListRow { width: 480; text: "With icon"; iconName: "alert_warning" }
        ListRow { width: 480; text: "Selected"; selected: true }
        ListRow { width: 480; text: "Drill down"; iconText: "1."; accessoryName: "list-accessory-drill-down-icon" }
        ListRow { width: 480; text: "Disabled"; accessoryText: "Note"; enabled: false }
        Repeater {
            model: ["", "inset-grouped-list"]
            GroupedList {
                width: 235; height: 520; styleName: modelData; selectedGroup: 0; selectedRow: 1
                groups: [{header: "Header", rows: ["First", "Middle", "Last"], footer: "Footer"}, {rows: ["Single"]}]
            }
        }
        Header { width: 480; title: "Header"; leftItems: Button { styleName: "back-button"; text: "Back" } }
        Panel { width: 235; title: "Panel"; Label { text: "Content" } }
        ScrollText { width: 235; height: 130; text: "A long text that scrolls. ".repeat(9) }
    )");
}

TEST_F(Gallery, Popups)
{
    theme.setOverlay({"background-black", {2, 2, 28, 28}}, 0.5);
    // Loaded with show() because the pictures wanted are those of the opened popups, which the
    // loop below takes one by one.
    show(R"(
        PickerList { width: 235; prompt: "Few"; choice: Choice { labels: ["Lisbon", "Porto"] } }
        PickerList { id: many; width: 235; choice: Choice { labels: Array.from(Array(40).keys(), n => "City " + n) } }
        Button { id: origin; text: "Callout"; onClicked: callout.open() }
        Button { text: "Alert"; onClicked: alert.open() }
        Callout { id: callout; origin: origin; Label { text: "- Instagram\n- Linkedin" } }
        Alert { id: alert; title: "Title"; message: "A message that is long enough to need a second line."; buttons: ["OK", "Not now"] }
    )");
    // The names count from 0, so index 20 makes the picker read "City 20", the text by which the
    // loop finds it. It also opens the long list with a selection in its middle.
    evaluate("many.choice.selectedIndex = 20");
    // Escape closes a popup before the next button is tapped; left open, it would lie over that
    // button. The label also gives the picture its name, so "City 20" becomes
    // "gallery-popup-city20".
    for (const QString button : {"Few", "City 20", "Callout", "Alert"}) {
        ui.tap(button);
        ui.screenshot("gallery-popup-" + button.toLower().remove(' '));
        ui.key(Qt::Key_Escape);
    }
}
