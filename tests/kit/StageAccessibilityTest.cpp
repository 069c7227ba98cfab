#include "support/AccessibilityAudit.h"
#include "support/QmlFixture.h"

#include <QAccessible>

namespace {

/// A window whose pixels are one and a half units, as a screen reader sees it over the bus.
class StageAccessibility : public QmlFixture
{
protected:
    StageAccessibility() : QmlFixture({750, 1332}) {}
    ~StageAccessibility() override { QAccessible::setActive(false); }

    /// Loads the snippet; then a screen reader starts, as one may at any time.
    void show(const QString& qml)
    {
        load(qml);
        QAccessible::setActive(true);
    }

    QAccessibleInterface* described(const QString& id)
    {
        return QAccessible::queryAccessibleInterface(evaluate(id).value<QObject*>());
    }

    /// The first control of that name, as a client walks the tree from the window down.
    QAccessibleInterface* named(const QString& name, QAccessibleInterface* below = nullptr)
    {
        below = below ? below : QAccessible::queryAccessibleInterface(&window);
        for (int i = 0; i < below->childCount(); ++i) {
            QAccessibleInterface* child = below->child(i);
            if (child->text(QAccessible::Name) == name && !child->state().invisible)
                return child;
            if (QAccessibleInterface* deeper = named(name, child))
                return deeper;
        }
        return nullptr;
    }

    QStringList childNames(const QString& id)
    {
        QStringList names;
        const QAccessibleInterface* parent = described(id);
        for (int i = 0; i < parent->childCount(); ++i)
            names << parent->child(i)->text(QAccessible::Name);
        return names;
    }
};

} // namespace

TEST_F(StageAccessibility, GivesEachControlItsBoxInTheWindowsPixels)
{
    show(R"(Item {
        Button { id: button; x: 100; y: 50; width: 200; height: 80; text: "Go" }
        Item { id: hidden; visible: false; Button { id: inside; text: "Gone" } }
        Item {
            y: 200; width: 500; height: 100; clip: true
            Button { id: cut; y: 60; width: 200; height: 80; text: "Cut" }
            Button { id: away; y: 120; text: "Away" }
        }
    })");
    const QPoint origin = window.mapToGlobal(QPoint());
    EXPECT_EQ(described("button")->rect(), QRect(origin + QPoint(150, 75), QSize(300, 120)));
    EXPECT_TRUE(described("inside")->rect().isEmpty());
    EXPECT_TRUE(described("inside")->state().invisible);
    // Only what a clipping area leaves of a control can be clicked.
    EXPECT_EQ(described("cut")->rect(), QRect(origin + QPoint(0, 390), QSize(300, 60)));
    EXPECT_TRUE(described("away")->rect().isEmpty());

    // A control scrolled out of the window is there, but doesn't show.
    evaluate("button.y = -200");
    EXPECT_TRUE(described("button")->state().offscreen);
}

TEST_F(StageAccessibility, PressWorksAButtonAsATapWouldAndReadsAPasswordAsDots)
{
    show(R"(Column {
        property int clicks
        property int toggles
        Button { id: button; text: "Go"; onClicked: ++parent.clicks }
        Button { id: off; text: "Off"; enabled: false; onClicked: ++parent.clicks }
        Check { id: check; text: "Remember me"; onToggled: ++parent.toggles }
        ListRow { id: row; text: "A row"; onClicked: ++parent.clicks }
        Input { prompt: "Email"; text: "zoe@example.com" }
        Input { prompt: "Password"; password: true; text: "solk-demo" }
    })");
    for (const QString id : {"button", "off", "check", "check", "row"}) {
        QAccessibleActionInterface* actions = described(id)->actionInterface();
        EXPECT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()))
            << qPrintable(id);
        actions->doAction(QAccessibleActionInterface::pressAction());
    }
    described("check")->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(evaluate("clicks"), 2);
    EXPECT_EQ(evaluate("toggles"), 3);
    EXPECT_EQ(evaluate("check.checked"), true);
    // Qt gives every button its own role once a screen reader is about; the kit's keep theirs.
    EXPECT_EQ(described("button")->role(), QAccessible::Button);
    EXPECT_EQ(described("check")->role(), QAccessible::CheckBox);
    EXPECT_EQ(described("row")->role(), QAccessible::ListItem);

    QAccessibleInterface* email = named("Email");
    ASSERT_TRUE(email);
    QAccessibleInterface* password = named("Password");
    ASSERT_TRUE(password);
    EXPECT_EQ(email->role(), QAccessible::EditableText);
    EXPECT_EQ(email->textInterface()->text(0, 3), "zoe");
    EXPECT_TRUE(password->state().passwordEdit);
    for (const QString& said : {password->text(QAccessible::Value), password->textInterface()->text(0, 9)})
        EXPECT_FALSE(said.contains("solk")) << qPrintable(said);
}

TEST_F(StageAccessibility, ReadsNoTextTwiceAndAPageFromItsHeaderToItsFooter)
{
    show(R"(PanelScreen {
        footer: Button { text: "SIGN UP!" }
        header: Label { text: "Up top" }
        Column {
            Item {
                id: card
                width: 300; height: 300
                Accessible.role: Accessible.Grouping
                TapArea { anchors.fill: parent; accessibleName: "Porto" }
                Label { text: "Porto" }
                Label { text: "Portugal" }
                Label { text: "" }
            }
            Label {
                text: "Marina Duarte"
                TapArea { anchors.fill: parent; accessibleName: "Marina Duarte" }
            }
        }
    })");
    // The screen is no tab: Qt's own name for its kind of page.
    QAccessibleInterface* page = nullptr;
    const QAccessibleInterface* top = QAccessible::queryAccessibleInterface(&window);
    for (int i = 0; i < top->childCount() && !page; ++i)
        page = top->child(i)->role() == QAccessible::Pane ? top->child(i) : nullptr;
    ASSERT_TRUE(page);
    QStringList names;
    for (int i = 0; i < page->childCount(); ++i) {
        QAccessibleInterface* child = page->child(i);
        names << child->text(QAccessible::Name);
        EXPECT_EQ(child->parent(), page) << qPrintable(names.last());
        EXPECT_EQ(page->indexOfChild(child), i) << qPrintable(names.last());
    }
    // The name on the card is its button's; the name that opens a conversation is its button.
    EXPECT_EQ(names, (QStringList{"Up top", "", "Marina Duarte", "SIGN UP!"}));
    EXPECT_EQ(page->child(2)->role(), QAccessible::Button);
    EXPECT_EQ(childNames("card"), (QStringList{"Porto", "Portugal"}));
    EXPECT_THAT(accessibility::audit(window), testing::IsEmpty());
}

TEST_F(StageAccessibility, LeavesOutWhatAModalPopupCovers)
{
    show(R"(Item {
        Button { text: "Under" }
        ModalPopup { id: popup; accessibleName: "Asking"; Button { text: "Answer" } }
    })");
    const auto topNames = [this] {
        QStringList names;
        const QAccessibleInterface* top = QAccessible::queryAccessibleInterface(&window);
        for (int i = 0; i < top->childCount(); ++i) {
            if (!top->child(i)->state().invisible)
                names << top->child(i)->text(QAccessible::Name);
        }
        return names;
    };
    EXPECT_EQ(topNames(), QStringList{"Under"});
    evaluate("popup.open()");
    ui.advance(1s);
    EXPECT_EQ(topNames(), QStringList{"Asking"});
    ASSERT_TRUE(named("Asking"));
    EXPECT_TRUE(named("Asking")->state().modal);
    EXPECT_TRUE(named("Answer"));
    evaluate("popup.close()");
    ui.advance(1s);
    EXPECT_EQ(topNames(), QStringList{"Under"});
}
