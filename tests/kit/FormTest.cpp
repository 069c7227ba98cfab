/*
 * Drives the form controls by taps and keys and checks them against the C++ fields they are bound
 * to, in both directions. show() puts a snippet into a PanelScreen whose required properties are
 * the fixture's four fields, so a snippet reaches them as form.text, form.toggle, form.choice and
 * form.number. The footer test loads a page of its own, and the last test hands the fields to
 * Utils::checkField() without any page.
 */
#include "corbel/mobile/NativeDialogs.h"
#include "kit/Utils.h"
#include "support/QmlFixture.h"

using testing::ElementsAre;

class FormTest : public QmlFixture
{
protected:
    void show(const QString& items)
    {
        load(R"(PanelScreen {
                id: form
                required property TextField text
                required property Toggle toggle
                required property Choice choice
                required property NumberField number
                Column { )" +
                 items + "}}",
             {{"text", QVariant::fromValue(&text)},
              {"toggle", QVariant::fromValue(&toggle)},
              {"choice", QVariant::fromValue(&choice)},
              {"number", QVariant::fromValue(&number)}});
    }

    TextField text;
    Toggle toggle;
    Choice choice;
    NumberField number;
};

TEST_F(FormTest, InputsAndTheirFieldFollowEachOther)
{
    show(R"(Input { field: form.text; prompt: "Line" }
            TextArea { field: form.text; prompt: "Block" }
            Input { field: form.text; prompt: "Secret"; password: true })");
    EXPECT_THAT(ui.texts(), ElementsAre("Line", "Block", "Secret"));
    // Typed tags have to stay plain text. In the second round the field already holds "abc", so
    // the typed text must replace it. The password input may not show "abc".
    for (const char* input : {"Line", "Block"}) {
        ui.type(input, "<b>Zoë</b>");
        EXPECT_EQ(text.text(), "<b>Zoë</b>");
        text.setText("abc");
        EXPECT_THAT(ui.texts(), ElementsAre("abc", "abc", testing::Ne("abc")));
    }

    ui.tap("Line");
    // A one-line input can't show the line break, and Qt's text documents give a no-break space
    // back as a plain one. Moving the focus must not write such a converted text into the field.
    text.setText("a\r\nb\u00A0c");
    ui.tap("Block");
    EXPECT_EQ(text.text(), "a\r\nb\u00A0c") << "merely showing a text changed it";
}

TEST_F(FormTest, TabGoesFromInputToInputAndEachStaysAboveTheKeyboard)
{
    show(R"(Input { prompt: "First" }
            Button { text: "Button" }
            Input { prompt: "Locked"; enabled: false }
            TextArea { prompt: "Second" }
            Item { width: 1; height: 1000 }
            Input { prompt: "Third" })");
    ui.tap("First");
    // Tab has to skip the button and the disabled input: "b" lands in the text area and "c" in the
    // third input, which lies below an item 1000 high and must be scrolled in.
    for (const char* letter : {"b", "c"}) {
        ui.key(Qt::Key_Tab);
        ui.typeText(letter);
    }
    EXPECT_EQ(ui.textOf("Second"), "b");
    EXPECT_EQ(ui.textOf("Third"), "c");
    EXPECT_LE(ui.rectOf("Third").bottom(), 888);

    Stage::instance().setKeyboardOverlap(400);
    // The stage is 888 high, so a keyboard of 400 leaves 888 - 400 = 488.
    EXPECT_LE(ui.rectOf("Third").bottom(), 488);
    ui.key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(ui.find("Second")->hasActiveFocus());
    EXPECT_GE(ui.rectOf("Second").top(), 0);
}

TEST_F(FormTest, AFormScrollsClearOfItsFooterHoweverShortThePage)
{
    load(R"(PanelScreen {
            id: page
            footer: Button { text: "Send" }
            Column {
                Item { width: 1; height: 900 }
                Button { text: "Last" }
            }
        })");
    for (const qreal keyboard : {0, 300, 600}) {
        Stage::instance().setKeyboardOverlap(keyboard);
        evaluate("page.verticalScrollPosition = 0");
        ui.settle();
        // Read in each round, after settling, because the keyboard may move the footer; both
        // scroll positions are measured against it.
        const qreal footerTop = ui.rectOf("Send").top();
        EXPECT_LE(scene::exposedRect(ui.find("Last")).bottom(), footerTop) << keyboard;

        evaluate("page.verticalScrollPosition = page.maxVerticalScrollPosition");
        ui.settle();
        EXPECT_EQ(ui.rectOf("Last").bottom(), footerTop) << keyboard;
        EXPECT_EQ(scene::exposedRect(ui.find("Last")), ui.rectOf("Last")) << keyboard;
    }
}

TEST_F(FormTest, SelectorsAndTheirStateFollowEachOther)
{
    choice.setLabels({"Morning", "Afternoon"});
    show(R"(Check { toggle: form.toggle; text: "Terms" }
            ToggleSwitch { toggle: form.toggle; accessibleName: "Switch" }
            Radio { choice: form.choice; index: 1 }
            TabBar { width: 400; choice: form.choice })");
    for (const char* control : {"Terms", "Switch"}) {
        ui.tap(control);
        EXPECT_TRUE(toggle.isChecked());
        toggle.setChecked(false);
        EXPECT_EQ(ui.find(control)->property("checked"), false);
    }

    // A radio button and a tab are both called "Afternoon", so the role tells them apart.
    // "Morning" is only a tab, as the one radio button has index 1.
    const Target radio = Target("Afternoon").withRole(QAccessible::RadioButton);
    const Target tab = Target("Afternoon").withRole(QAccessible::PageTab);
    ui.tap(radio);
    // A second tap on a chosen radio button must not clear the choice.
    ui.tap(radio);
    EXPECT_EQ(ui.find(tab)->property("selected"), true);
    ui.tap("Morning");
    EXPECT_EQ(choice.selectedIndex(), 0);
    EXPECT_EQ(ui.find(radio)->property("selected"), false);
    // The two tabs overlap by 14, and the last one ends at the bar's width of 400.
    EXPECT_EQ(ui.rectOf("Morning").right() - ui.rectOf(tab).left(), 14);
    EXPECT_EQ(ui.rectOf(tab).right(), 400);

    choice.setLabels({});
    EXPECT_EQ(choice.selectedIndex(), Choice::NONE);
}

TEST_F(FormTest, AStepperCountsEveryQuickTapAndStopsAtItsLimits)
{
    number.setMinimum(1);
    number.setMaximum(6);
    show("NumericStepper { field: form.number }");
    ui.tap("-");
    EXPECT_EQ(number.value(), 1);
    ui.tap("+");
    ui.tap("+");
    // From 1, two taps give 3, and the double click counts as two more: 5.
    ui.doubleClickAt(ui.pointOn("+"));
    EXPECT_TRUE(ui.sees("5"));

    // A finger that slides away keeps the button down until it lifts, and then counts nothing.
    ui.press(ui.pointOn("+"));
    ui.move({400, 30});
    EXPECT_EQ(ui.find("+")->property("down"), true);
    ui.release();
    EXPECT_EQ(ui.find("+")->property("down"), false);
    EXPECT_EQ(number.value(), 5);

    ui.tap("+");
    ui.tap("+");
    EXPECT_EQ(number.value(), 6);
}

TEST_F(FormTest, LabelsAreRestyledAtOnceAndStayInsideTheirButton)
{
    show(R"(Label { text: "State"; styleName: form.text.text }
            Button { width: 120; text: "A label that is much too long" })");
    EXPECT_EQ(ui.find("State")->property("color"), QColor(0x383838));
    text.setText("status_paid_label");
    EXPECT_EQ(ui.find("State")->property("color"), QColor(0x1F951D));

    const QImage beside = ui.grab().copy(120, 0, 380, 200);
    // Starts as a copy because QImage compares size and format too; fill() detaches it, so the
    // grabbed picture stays as it was.
    QImage blank = beside;
    blank.fill(theme.backgroundColor());
    EXPECT_EQ(beside, blank);
}

TEST_F(FormTest, AFieldThatFailsItsCheckRaisesTheAlert)
{
    const NativeDialogs dialogs;
    const auto alerted = [&] {
        ui.advance(NativeDialogs::ALERT_DELAY);
        // Taking the alerts empties the list, so each case sees only its own, and a doubled alert
        // fails the comparison.
        return std::exchange(fake::dialogs().alerts, {}) == QStringList{"Wrong"};
    };
    // Content, minimum length, type, and whether the check passes. Empty content fails even at
    // length 0, and a space passes as text but not as email.
    const std::tuple<const char*, int, const char*, bool> cases[] = {
        {"", 0, "text", false},      {" ", 0, "text", true},   {"12345", 6, "text", false},
        {"123456", 6, "text", true}, {"a@", 0, "email", true}, {"@a@", 0, "email", false},
        {" ", 0, "email", false},
    };
    for (const auto& [content, minLength, type, passes] : cases) {
        text.setText(content);
        EXPECT_EQ(Utils::checkField(text, "Wrong", minLength, type), passes) << content;
        EXPECT_EQ(alerted(), !passes) << content;
    }
    for (const bool ticked : {false, true}) {
        toggle.setChecked(ticked);
        EXPECT_EQ(Utils::checkField(toggle, "Wrong"), ticked);
        EXPECT_EQ(alerted(), !ticked);
    }
}
