/*
 * Tests what a screen reader gets from the window: the tree of QAccessible interfaces, their
 * states, boxes, actions and texts, and the events that tell of changes. show() loads a snippet
 * and switches accessibility on. The fixture is the sink of busChanges::Watch and gathers what it
 * delivers; heard() takes that list and empties it, so tests call it once to drop the noise of the
 * set-up and again after the change in question. Nodes are found by QML id with described(), by
 * name with named() or by point with at(). Deadline guards the text calls against never returning.
 */
#include "kit/base/BusChanges.h"
#include "kit/base/TextSpans.h"
#include "support/AccessibilityAudit.h"
#include "support/QmlFixture.h"

#include <QAccessible>

#include <condition_variable>
#include <thread>

namespace busChanges {

// GoogleTest finds this printer through the namespace of its argument, so it has to stay in the
// namespace of Event. It turns the bare ids in a failed comparison into names that can be
// recognised.
void PrintTo(const Event& event, std::ostream* out)
{
    // An event can outlive its node. accessibleInterface() gives null for an id that is no longer
    // registered, and "?" is printed in place of the name.
    const QAccessibleInterface* node = QAccessible::accessibleInterface(event.source);
    const QAccessibleInterface* child = QAccessible::accessibleInterface(event.child);
    *out << qPrintable(event.member) << " " << qPrintable(event.detail) << " " << event.value << " on \""
         << (node ? qPrintable(node->text(QAccessible::Name)) : "?") << "\"";
    if (event.child)
        *out << " of \"" << (child ? qPrintable(child->text(QAccessible::Name)) : "?") << "\"";
    if (!event.box.isNull())
        *out << " at " << event.box.x() << "," << event.box.y() << " " << event.box.width() << "x"
             << event.box.height();
}

} // namespace busChanges

namespace {

using busChanges::Event;

/// Ends the test program with a message when a call doesn't return in time, so that a loop in a call fails
/// the test instead of holding up the whole run.
class Deadline
{
public:
    // The limit runs once, from construction to destruction, and doesn't start anew with doing():
    // the calls made in that time share it. The thread sleeps on the condition and wakes early
    // when the destructor sets _done.
    explicit Deadline(std::chrono::seconds limit)
        : _watch([this, limit] {
              std::unique_lock lock(_mutex);
              // The predicate sends a spurious wake-up back to sleep and catches a _done that was
              // set before the wait began. Waiting releases the mutex, so doing() can take it
              // meanwhile.
              if (!_ended.wait_for(lock, limit, [this] { return _done; })) {
                  std::fprintf(stderr, "No answer in %lld s to: %s\n", static_cast<long long>(limit.count()),
                               _doing.c_str());
                  // Leaves without running destructors or exit handlers, because the thread that
                  // made the call is stuck in it and can't be unwound.
                  std::_Exit(1);
              }
          })
    {}
    // The thread has to be joined here: destroying a std::thread that is still joinable terminates
    // the program.
    ~Deadline()
    {
        {
            // Without the mutex the notice could fall between the thread's look at _done and its
            // wait, and the join would last until the limit. The inner block gives the mutex back
            // before join(), since the thread needs it to wake up.
            const std::lock_guard lock(_mutex);
            _done = true;
        }
        _ended.notify_one();
        _watch.join();
    }
    Deadline(const Deadline&) = delete;
    Deadline& operator=(const Deadline&) = delete;

    // Call it before each guarded call, so that the message names the one that hung.
    void doing(std::string what)
    {
        const std::lock_guard lock(_mutex);
        _doing = std::move(what);
    }

private:
    std::mutex _mutex;
    std::condition_variable _ended;
    bool _done = false;
    std::string _doing;
    // Must stay the last member: members are built in the order of their declaration, and the
    // thread uses the mutex, the condition, _done and _doing as soon as it starts.
    std::thread _watch;
};

/// A window whose pixels are one and a half units, as a screen reader sees it over the bus.
class StageAccessibility : public QmlFixture
{
protected:
    // 750 by 1332 pixels, at one and a half to the unit, make a stage of 500 by 888 units.
    StageAccessibility() : QmlFixture({750, 1332})
    {
        busChanges::Watch::instance().setSink([this](const Event& event) { events << event; });
    }
    // The watch is shared and its sink holds a pointer to this fixture, so it would call into a
    // destroyed object if the sink stayed. Accessibility is a switch for the whole process and
    // would stay on for the next test.
    ~StageAccessibility() override
    {
        busChanges::Watch::instance().setSink(nullptr);
        QAccessible::setActive(false);
    }

    /// Loads the snippet; then a screen reader starts, as one may at any time.
    void show(const QString& qml)
    {
        load(qml);
        // When a test calls show() a second time, accessibility is on already, so that page is
        // loaded with the reader listening.
        QAccessible::setActive(true);
    }

    // Goes straight from the QML object to its node, so it also reaches a hidden one, which
    // named() passes over.
    QAccessibleInterface* described(const QString& id)
    {
        return QAccessible::queryAccessibleInterface(evaluate(id).value<QObject*>());
    }

    /// The first control of that name, as a client walks the tree from the window down.
    QAccessibleInterface* named(const QString& name, QAccessibleInterface* below = nullptr)
    {
        below = below ? below : QAccessible::queryAccessibleInterface(&window);
        // Goes depth first and looks at a node before its children. An invisible match is passed
        // over, but its children are still searched. Null means that nothing below has the name.
        for (int i = 0; i < below->childCount(); ++i) {
            QAccessibleInterface* child = below->child(i);
            if (child->text(QAccessible::Name) == name && !child->state().invisible)
                return child;
            if (QAccessibleInterface* deeper = named(name, child))
                return deeper;
        }
        return nullptr;
    }

    // Lists the children in tree order whatever their state, so invisible ones are included; a
    // child without a name gives an empty string.
    QStringList childNames(const QAccessibleInterface* parent)
    {
        QStringList names;
        for (int i = 0; i < parent->childCount(); ++i)
            names << parent->child(i)->text(QAccessible::Name);
        return names;
    }
    QStringList childNames(const QString& id) { return childNames(described(id)); }

    QAccessibleInterface* top() { return QAccessible::queryAccessibleInterface(&window); }

    // There are two reasons not to show: a hidden item is invisible, while one that is scrolled or
    // clipped away is offscreen.
    static bool showing(const QAccessibleInterface* node)
    {
        return !node->state().invisible && !node->state().offscreen;
    }

    /// The deepest node at the point, as a reader's look at a point asks the window for it.
    QAccessibleInterface* at(QPoint point)
    {
        // Each childAt() leads one level down until a node has no child at the point; the last one
        // found is the answer, or null when the window has none there. A node that answered with
        // itself would keep this loop going for ever.
        QAccessibleInterface* found = nullptr;
        for (QAccessibleInterface* below = top()->childAt(point.x(), point.y()); below;
             below = below->childAt(point.x(), point.y()))
            found = below;
        return found;
    }

    /// The events that have piled up since the last look, as a reader that stays connected hears them.
    QList<Event> heard()
    {
        // The order matters: settling lets pending changes happen, deliver() hands their events to
        // the sink, and only then is the list taken and left empty.
        ui.settle();
        busChanges::Watch::instance().deliver();
        return std::exchange(events, {});
    }

    QList<Event> events;
};

} // namespace

TEST_F(StageAccessibility, GivesEachControlItsBoxInTheWindowsPixels)
{
    show(R"(Item {
        Button { id: button; x: 100; y: 50; width: 200; height: 80; text: "Go" }
        Item { id: hidden; visible: false; Button { id: inside; text: "Gone" } }
        Flickable {
            id: area
            y: 200; width: 500; height: 100; clip: true
            contentHeight: 400
            Button { id: cut; y: 60; width: 200; height: 80; text: "Cut" }
            Button { id: away; y: 220; width: 200; height: 80; text: "Away" }
        }
    })");
    // The boxes below are units times 1.5, from the window's corner on the screen. "Cut" starts at
    // (200 + 60) * 1.5 = 390, and the area ends at 300 units, so 40 of its 80 units are left,
    // which is 60 pixels.
    const QPoint origin = window.mapToGlobal(QPoint());
    // 100 and 50 become 150 and 75, and 200 by 80 becomes 300 by 120.
    EXPECT_EQ(described("button")->rect(), QRect(origin + QPoint(150, 75), QSize(300, 120)));
    // Only what a clipping area leaves of a control can be clicked.
    EXPECT_EQ(described("cut")->rect(), QRect(origin + QPoint(0, 390), QSize(300, 60)));
    // What doesn't show keeps a place, which a reader needs in order to ask for it again later.
    EXPECT_TRUE(described("inside")->state().invisible);
    EXPECT_FALSE(described("inside")->rect().isEmpty());
    QAccessibleInterface* away = described("away");
    EXPECT_TRUE(away->state().offscreen);
    // Out of sight it keeps its whole box, without clipping: (200 + 220) * 1.5 = 630.
    EXPECT_EQ(away->rect(), QRect(origin + QPoint(0, 630), QSize(300, 120)));

    // Scrolled into sight, a reader that knew it hears that it shows, and where.
    EXPECT_TRUE(showing(described("cut")));
    // Drops what came before, so that the next heard() tells of the scrolling alone.
    heard();
    evaluate("area.contentY = 200");
    EXPECT_TRUE(showing(away));
    // It now starts at 200 + 220 - 200 = 220 units, or 330 pixels, and ends at 300 units, right at
    // the edge of the area, so nothing is cut off.
    EXPECT_EQ(away->rect(), QRect(origin + QPoint(0, 330), QSize(300, 120)));
    const QAccessible::Id awayId = QAccessible::uniqueId(away);
    const QList<Event> told = heard();
    // The fields are source, member, detail, value, child and box. For a state, the value 1 says
    // that it began and 0 that it ended; child is 0 where no child is concerned.
    EXPECT_THAT(told, testing::Contains(Event{awayId, "StateChanged", "showing", 1, 0, {}}));
    EXPECT_THAT(told, testing::Contains(Event{awayId, "BoundsChanged", {}, 0, 0, away->rect()}));
    // "Cut" went out of sight at the top.
    EXPECT_THAT(told, testing::Contains(Event{
                          QAccessible::uniqueId(described("cut")), "StateChanged", "showing", 0, 0, {}}));
    // A change is told once: when nothing else has changed, a second look hears nothing.
    EXPECT_THAT(heard(), testing::IsEmpty());

    // A control scrolled out of the window is there, but doesn't show.
    evaluate("button.y = -200");
    // It now ends at -200 + 80 = -120, above the window's top edge.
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
    // The button and the row add one click each, and the disabled button none, though it still
    // names the press action. The check box is pressed twice here and toggled once more below; 3
    // toggles, an odd number, leave it checked.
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
    // The password can be read as the node's value or through its text interface, and neither way
    // may give away its letters.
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
    // The screen is looked for by its role among the window's children, as it has no name to go
    // by.
    const QAccessibleInterface* top = QAccessible::queryAccessibleInterface(&window);
    for (int i = 0; i < top->childCount() && !page; ++i)
        page = top->child(i)->role() == QAccessible::Pane ? top->child(i) : nullptr;
    ASSERT_TRUE(page);
    QStringList names;
    // A client walks the tree both up and down, so parent(), child() and indexOfChild() have to
    // agree on each node. The header must come first even though the snippet declares the footer
    // before it.
    for (int i = 0; i < page->childCount(); ++i) {
        QAccessibleInterface* child = page->child(i);
        names << child->text(QAccessible::Name);
        EXPECT_EQ(child->parent(), page) << qPrintable(names.last());
        EXPECT_EQ(page->indexOfChild(child), i) << qPrintable(names.last());
    }
    // The name on the card is its button's; the name that opens a conversation is its button.
    EXPECT_EQ(names, (QStringList{"Up top", "", "Marina Duarte", "SIGN UP!"}));
    // The label and the TapArea inside it have the same name. Only one node is listed for the two,
    // and it has to be the one that can be pressed.
    EXPECT_EQ(page->child(2)->role(), QAccessible::Button);
    // "Porto" is listed once, although both a TapArea and a label carry it, and the label with an
    // empty text isn't listed at all.
    EXPECT_EQ(childNames("card"), (QStringList{"Porto", "Portugal"}));
    EXPECT_THAT(accessibility::audit(window), testing::IsEmpty());
}

TEST_F(StageAccessibility, LeavesOutWhatAModalPopupOrTheOpenMenuCovers)
{
    show(R"(Item {
        property int presses
        Button { id: under; width: 200; height: 80; text: "Under"; onClicked: ++parent.presses }
        ModalPopup { id: popup; accessibleName: "Asking"; Button { text: "Answer" } }
    })");
    // Children marked invisible don't count, so a closed pop-up that is listed but hidden wouldn't
    // spoil the comparison.
    const auto topNames = [this] {
        QStringList names;
        for (int i = 0; i < top()->childCount(); ++i) {
            if (!top()->child(i)->state().invisible)
                names << top()->child(i)->text(QAccessible::Name);
        }
        return names;
    };
    EXPECT_EQ(topNames(), QStringList{"Under"});
    // Kept from before, as a reader keeps it.
    QAccessibleInterface* kept = named("Under");
    ASSERT_TRUE(kept);
    const QPoint centre = kept->rect().center();
    // The point has to lead to the button before the pop-up opens; otherwise the same look
    // afterwards would prove nothing.
    EXPECT_EQ(at(centre), kept);
    heard();

    evaluate("popup.open()");
    // Gives the pop-up a second to finish opening before the tree is read.
    ui.advance(1s);
    EXPECT_EQ(topNames(), QStringList{"Asking"});
    ASSERT_TRUE(named("Asking"));
    EXPECT_TRUE(named("Asking")->state().modal);
    EXPECT_TRUE(named("Answer"));
    EXPECT_FALSE(showing(kept));
    EXPECT_NE(at(centre), kept);
    // A reader may still hold the covered node. It offers no action then, and an action that is
    // asked for all the same must do nothing, just as a tap wouldn't reach the button.
    EXPECT_THAT(kept->actionInterface()->actionNames(), testing::IsEmpty());
    kept->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(evaluate("presses"), 0);
    // The button is told as gone from the window's children, where it had index 0, and also as no
    // longer showing, for a reader that holds on to the node itself.
    const QList<Event> told = heard();
    EXPECT_THAT(
        told,
        testing::Contains(Event{
            QAccessible::uniqueId(top()), "ChildrenChanged", "remove", 0, QAccessible::uniqueId(kept), {}}));
    EXPECT_THAT(told,
                testing::Contains(Event{QAccessible::uniqueId(kept), "StateChanged", "showing", 0, 0, {}}));

    evaluate("popup.close()");
    ui.advance(1s);
    EXPECT_EQ(topNames(), QStringList{"Under"});
    // The interface kept from the start works again. One press gives a count of 1, so the press
    // made under the pop-up was dropped and not put off.
    EXPECT_TRUE(showing(kept));
    kept->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(evaluate("presses"), 1);

    // The open side menu covers the screen that it slides aside.
    show(R"(Drawer {
        id: drawer
        width: 500; height: 888
        onDismissed: open = false
        Column { Button { text: "Porto" } Button { text: "Lisbon" } }
        leftDrawer: Button { text: "MY TRIPS" }
    })");
    // Fetched before the menu opens, because named() passes over invisible nodes and so finds
    // nothing on a covered screen, as the check on "Lisbon" shows.
    QAccessibleInterface* card = named("Porto");
    ASSERT_TRUE(card);
    evaluate("drawer.open = true");
    ui.advance(1s);
    EXPECT_FALSE(showing(card));
    EXPECT_TRUE(named("MY TRIPS"));
    EXPECT_TRUE(named("Close menu"));
    EXPECT_FALSE(named("Lisbon"));
    EXPECT_NE(at(card->rect().center()), card);
    // The cover over the screen closes the menu for a reader as for a finger.
    named("Close menu")->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The menu shuts because onDismissed in the snippet sets open to false, so the press has to
    // arrive as a dismissal. The second gives it time to slide back.
    ui.advance(1s);
    EXPECT_TRUE(showing(card));
}

TEST_F(StageAccessibility, AnswersEveryTextCallAtOnce)
{
    show(R"(Column {
        Input { prompt: "Email"; text: "zoe@example.com" }
        Input { prompt: "Password"; password: true; text: "solk-demo" }
        Input { prompt: "Empty" }
        Input { prompt: "Marks"; text: "@abc" }
        Input { prompt: "Punctuation"; text: "?!..." }
        TextArea { prompt: "Letter"; text: "Dear Zoe.\nSee you soon! Bye?\n" }
        Label { text: "Porto, Portugal. A city." }
    })");
    // One call and the answer expected from it: the text with that name is asked for the piece of
    // that kind at, before or after the offset. The piece runs from start up to but not including
    // end; -1 for both says that the offset is out of range.
    struct Case
    {
        QString name;
        int offset;
        QAccessible::TextBoundaryType kind;
        textSpans::Side side;
        QString said;
        int start;
        int end;
    };
    using enum textSpans::Side;
    const QList<Case> cases{
        // The calls that never returned in Qt's own answer.
        {"Email", 15, QAccessible::WordBoundary, At, "com", 12, 15},
        {"Email", -1, QAccessible::WordBoundary, At, "com", 12, 15},
        {"Email", 15, QAccessible::SentenceBoundary, At, "zoe@example.com", 0, 15},
        {"Marks", 0, QAccessible::WordBoundary, At, "@", 0, 1},
        {"Password", 0, QAccessible::WordBoundary, At, QString(9, QChar(0x25cf)), 0, 9},
        // Ordinary answers around them.
        {"Email", 5, QAccessible::WordBoundary, At, "example.", 4, 12},
        {"Email", 5, QAccessible::WordBoundary, Before, "zoe@", 0, 4},
        {"Email", 5, QAccessible::WordBoundary, After, "com", 12, 15},
        {"Email", 15, QAccessible::CharBoundary, At, "", 15, 15},
        {"Email", 15, QAccessible::CharBoundary, Before, "m", 14, 15},
        {"Email", 0, QAccessible::CharBoundary, Before, "", 0, 0},
        {"Email", 16, QAccessible::WordBoundary, At, "", -1, -1},
        {"Email", -2, QAccessible::CharBoundary, After, "", -1, -1},
        {"Empty", 0, QAccessible::WordBoundary, At, "", 0, 0},
        {"Letter", 12, QAccessible::LineBoundary, At, "See you soon! Bye?\n", 10, 29},
        {"Letter", 12, QAccessible::SentenceBoundary, At, "See you soon! ", 10, 24},
        {"Letter", 12, QAccessible::SentenceBoundary, Before, "Dear Zoe.\n", 0, 10},
        {"Letter", 12, QAccessible::ParagraphBoundary, After, "", 29, 29},
        {"Letter", 29, QAccessible::NoBoundary, At, "Dear Zoe.\nSee you soon! Bye?\n", 0, 29},
        {"Porto, Portugal. A city.", 3, QAccessible::WordBoundary, At, "Porto, ", 0, 7},
    };
    // Gives null for a name that isn't found, which the assertions below catch before the pointer
    // is used.
    const auto textOf = [this](const QString& name) {
        QAccessibleInterface* node = named(name);
        return node ? node->textInterface() : nullptr;
    };
    // Lives to the end of the test, so the calls of both loops have ten seconds between them.
    Deadline deadline(10s);
    for (const Case& test : cases) {
        // Has to come before the call: once that hangs, this thread can't say any more where it
        // is.
        deadline.doing(QString("%1 at %2").arg(test.name).arg(test.offset).toStdString());
        QAccessibleTextInterface* text = textOf(test.name);
        ASSERT_TRUE(text) << qPrintable(test.name);
        // No case expects -9, so a call that leaves its bounds untouched fails the comparison.
        int start = -9;
        int end = -9;
        const QString said = test.side == At ? text->textAtOffset(test.offset, test.kind, &start, &end)
                             : test.side == Before
                                 ? text->textBeforeOffset(test.offset, test.kind, &start, &end)
                                 : text->textAfterOffset(test.offset, test.kind, &start, &end);
        EXPECT_EQ(said, test.said) << qPrintable(test.name) << " at " << test.offset << " kind " << test.kind;
        EXPECT_EQ(std::pair(start, end), std::pair(test.start, test.end))
            << qPrintable(test.name) << " at " << test.offset;
    }

    // Every call on every text, at every kind of offset, answers with a piece of the text as it shows.
    for (const QString name :
         {"Email", "Password", "Empty", "Marks", "Punctuation", "Letter", "Porto, Portugal. A city."}) {
        QAccessibleTextInterface* text = textOf(name);
        ASSERT_TRUE(text) << qPrintable(name);
        const int size = text->characterCount();
        // This is the text as the reader gets it, with dots for a password. The pieces below are
        // cut from it and not from what was typed.
        const QString whole = text->text(0, -1);
        EXPECT_EQ(whole.size(), size);
        EXPECT_FALSE(whole.contains("solk")) << qPrintable(whole);
        // One offset out of range on each side, -1 for the end, and the start, the middle and the
        // end themselves. In the empty text the last three are all 0.
        for (const int offset : {-2, -1, 0, size / 2, size, size + 1}) {
            for (const auto kind :
                 {QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
                  QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary}) {
                deadline.doing(QString("%1 at %2, kind %3").arg(name).arg(offset).arg(kind).toStdString());
                // Pointers to the member functions let the same checks run on the three calls: 7
                // texts, 6 offsets, 6 kinds and 3 calls make 756 answers.
                for (const auto call :
                     {&QAccessibleTextInterface::textBeforeOffset, &QAccessibleTextInterface::textAtOffset,
                      &QAccessibleTextInterface::textAfterOffset}) {
                    int start = 0;
                    int end = 0;
                    const QString said = (text->*call)(offset, kind, &start, &end);
                    // A negative start means that there is no piece, and then the text must be
                    // empty and the end negative too. Otherwise the bounds have to cut exactly the
                    // returned text out of the whole.
                    if (start < 0) {
                        EXPECT_TRUE(said.isEmpty() && end < 0);
                        continue;
                    }
                    EXPECT_LE(start, end);
                    EXPECT_LE(end, size);
                    EXPECT_EQ(said, whole.mid(start, end - start));
                }
            }
        }
    }
}

TEST_F(StageAccessibility, SaysCheckedAndSelectedAsDrawn)
{
    show(R"(Column {
        property Choice part: Choice { labels: ["Morning", "Afternoon", "Full day"] }
        property Choice tab: Choice { labels: ["PROFILE", "ABOUT"] }
        property Toggle remember: Toggle { checked: true }
        Repeater { model: 3; Radio { required index; choice: part } }
        TabBar { width: 300; height: 30; choice: tab }
        Check { text: "Remember me"; toggle: remember }
    })");
    // Sets a known start, the first radio button and the second tab, so that the change further
    // down moves both choices.
    evaluate("part.selectedIndex = 0; tab.selectedIndex = 1");
    // Radio buttons and check boxes report their state as checked, but tabs as selected, so each
    // kind has its own look-up.
    const auto checked = [this](const QString& name) { return bool(named(name)->state().checked); };
    const auto selected = [this](const QString& name) { return bool(named(name)->state().selected); };
    EXPECT_TRUE(checked("Morning"));
    EXPECT_FALSE(checked("Afternoon"));
    EXPECT_FALSE(selected("PROFILE"));
    EXPECT_TRUE(selected("ABOUT"));
    EXPECT_TRUE(checked("Remember me"));
    heard();

    evaluate("part.selectedIndex = 2; tab.selectedIndex = 0; remember.checked = false");
    EXPECT_FALSE(checked("Morning"));
    EXPECT_TRUE(checked("Full day"));
    EXPECT_TRUE(selected("PROFILE"));
    EXPECT_FALSE(checked("Remember me"));
    const auto id = [this](const QString& name) { return QAccessible::uniqueId(named(name)); };
    // The list is exact: a control tells only of a change in its own state. "Afternoon" was
    // unchecked before and is so after, and stays silent while the choice goes from 0 to 2.
    EXPECT_THAT(heard(),
                testing::UnorderedElementsAre(Event{id("Morning"), "StateChanged", "checked", 0, 0, {}},
                                              Event{id("Full day"), "StateChanged", "checked", 1, 0, {}},
                                              Event{id("PROFILE"), "StateChanged", "selected", 1, 0, {}},
                                              Event{id("ABOUT"), "StateChanged", "selected", 0, 0, {}},
                                              Event{id("Remember me"), "StateChanged", "checked", 0, 0, {}}));
}

TEST_F(StageAccessibility, AnswersAPointAndTellsOfChildrenAsTheTreeListsThem)
{
    show(R"(Column {
        Item {
            width: 300; height: 100
            Accessible.role: Accessible.Grouping
            Accessible.name: "Porto"
            TapArea { anchors.fill: parent; accessibleName: "Porto" }
            Label { text: "Porto" }
        }
        Label {
            text: "Marina Duarte"
            TapArea { anchors.fill: parent; accessibleName: "Marina Duarte" }
        }
        Repeater {
            model: ListModel { id: rows; ListElement { name: "Row 0" } ListElement { name: "Row 1" } }
            Button { required property string name; text: name }
        }
    })");
    // The points below are in pixels: the first item ends at 100 * 1.5 = 150, so y 160 already
    // lies on the label beneath it.
    const QPoint origin = window.mapToGlobal(QPoint());
    // A label that its button repeats is the button; a point is answered by the deepest node listed there.
    for (const QPoint point : {QPoint(30, 15), QPoint(30, 160), QPoint(30, 200)}) {
        QAccessibleInterface* found = at(origin + point);
        ASSERT_TRUE(found) << point.x() << "," << point.y();
        QAccessibleInterface* parent = found->parent();
        // A node found by a point must also be one that its parent lists, or a client couldn't
        // tell where in the tree it is.
        EXPECT_GE(parent->indexOfChild(found), 0) << qPrintable(found->text(QAccessible::Name));
        EXPECT_EQ(parent->child(parent->indexOfChild(found)), found);
        EXPECT_NE(found->role(), QAccessible::StaticText) << qPrintable(found->text(QAccessible::Name));
    }
    EXPECT_EQ(at(origin + QPoint(30, 160))->text(QAccessible::Name), "Marina Duarte");
    EXPECT_EQ(at(origin + QPoint(30, 160))->role(), QAccessible::Button);

    EXPECT_EQ(childNames(top()), (QStringList{"Porto", "Marina Duarte", "Row 0", "Row 1"}));
    // From here on this name is the id of the window's node and hides the fixture's window.
    const QAccessible::Id window = QAccessible::uniqueId(top());
    // Taken while the row exists, since the event of its removal can be compared only by this id.
    const QAccessible::Id second = QAccessible::uniqueId(named("Row 1"));
    // Sorts out the other events, such as those about states and boxes, so that the children's
    // events can be compared exactly and in order.
    const auto childrenChanged = [this] {
        QList<Event> changes = heard();
        changes.removeIf([](const Event& event) { return event.member != "ChildrenChanged"; });
        return changes;
    };
    childrenChanged();
    evaluate("rows.append({name: 'Row 2'})");
    const QList<Event> added = childrenChanged();
    ASSERT_EQ(added.size(), 1);
    // The id of the new row is known only from the event, so comparing it with itself proves
    // nothing; the name read below shows that it is the right row. Its index is 4 because the
    // window had four children.
    const QAccessible::Id third = added[0].child;
    EXPECT_EQ(added[0], (Event{window, "ChildrenChanged", "add", 4, third, {}}));
    EXPECT_EQ(QAccessible::accessibleInterface(third)->text(QAccessible::Name), "Row 2");
    evaluate("rows.remove(1, 2)");
    // The removals are told from the last to the first, 4 and then 3, so each index is right in
    // the list that a reader has at that moment.
    EXPECT_THAT(childrenChanged(),
                testing::ElementsAre(Event{window, "ChildrenChanged", "remove", 4, third, {}},
                                     Event{window, "ChildrenChanged", "remove", 3, second, {}}));
    EXPECT_EQ(childNames(top()), (QStringList{"Porto", "Marina Duarte", "Row 0"}));
}

TEST_F(StageAccessibility, TellsOfAPanelThatLosesEveryChild)
{
    show(R"(Item {
        width: 300; height: 200
        Accessible.role: Accessible.Grouping
        Accessible.name: "Results"
        Column {
            Repeater {
                model: ListModel { id: rows; ListElement { name: "Row 0" } ListElement { name: "Row 1" } }
                Button { required property string name; text: name }
            }
        }
    })");
    QAccessibleInterface* panel = named("Results");
    ASSERT_TRUE(panel);
    EXPECT_EQ(childNames(panel), (QStringList{"Row 0", "Row 1"}));
    // The ids are read while the rows exist, because the events of their removal name them by id.
    const QAccessible::Id first = QAccessible::uniqueId(panel->child(0));
    const QAccessible::Id second = QAccessible::uniqueId(panel->child(1));
    heard();

    // The panel's list of children, once told, is left empty: nothing is left to compare but two empty lists.
    evaluate("rows.clear()");
    const QAccessible::Id id = QAccessible::uniqueId(panel);
    // Other events may come along, but there has to be one removal for each row, with the index it
    // had.
    EXPECT_THAT(heard(), testing::IsSupersetOf({Event{id, "ChildrenChanged", "remove", 1, second, {}},
                                                Event{id, "ChildrenChanged", "remove", 0, first, {}}}));
    EXPECT_THAT(childNames(panel), testing::IsEmpty());
    // A panel that was emptied must still tell when it gets a child again.
    evaluate("rows.append({name: 'Row 2'})");
    const QList<Event> added = heard();
    ASSERT_FALSE(added.isEmpty());
    EXPECT_THAT(added, testing::Contains(testing::Field(&Event::member, QString("ChildrenChanged"))));
    EXPECT_EQ(childNames(panel), QStringList{"Row 2"});
}

TEST_F(StageAccessibility, ListsAStepperCountBetweenItsButtonsWithTheNameOfWhatItCounts)
{
    show(R"(Column {
        NumericStepper { id: named; accessibleName: "Visitor"; field: NumberField { id: visitors; value: 2 } }
        NumericStepper { id: unnamed; field: NumberField { value: 100 } }
    })");
    // The count is a node of its own, named after the stepper and its value. Without an
    // accessibleName the value stands alone.
    EXPECT_EQ(childNames("named"), (QStringList{"-", "Visitor 2", "+"}));
    EXPECT_EQ(childNames("unnamed"), (QStringList{"-", "100", "+"}));
    // The name is read again without a new page, so it has to follow the field.
    evaluate("visitors.value = 3");
    EXPECT_EQ(childNames("named"), (QStringList{"-", "Visitor 3", "+"}));
}

TEST_F(StageAccessibility, APopupOverAScreenThatAReaderKnowsTellsOnlyWhatChanges)
{
    show(R"(Item {
        Item {
            width: 300; height: 300
            Accessible.role: Accessible.Grouping
            Accessible.name: "Form"
            Column { Button { text: "One" } Button { text: "Two" } Button { text: "Three" } }
        }
        ModalPopup { id: popup; accessibleName: "Asking"; Button { text: "Answer" } }
    })");
    // A reader has read the whole form.
    QAccessibleInterface* form = named("Form");
    ASSERT_TRUE(form);
    EXPECT_EQ(childNames(form), (QStringList{"One", "Two", "Three"}));
    // Asks for the states as well as the names, as a reader does; the events counted below are
    // about these states.
    for (int i = 0; i < form->childCount(); ++i)
        form->child(i)->state();
    heard();

    // Holds four nodes, the form and its three buttons, so that their events can be told from
    // those of the window and the pop-up.
    QSet<QAccessible::Id> formNodes{QAccessible::uniqueId(form)};
    for (int i = 0; i < form->childCount(); ++i)
        formNodes << QAccessible::uniqueId(form->child(i));
    const QAccessible::Id window = QAccessible::uniqueId(top());
    for (const char* change : {"popup.open()", "popup.close()"}) {
        evaluate(change);
        ui.advance(1s);
        // The form goes from the window's children and comes back, and its buttons only stop or start
        // showing: none of it is heard to go and come again child by child, nor to be hidden.
        QMap<QString, int> aboutTheForm;
        for (const Event& event : heard()) {
            if (event.member == "ChildrenChanged") {
                EXPECT_EQ(event.source, window) << change;
            }
            // Counts by member and detail together, so an unexpected kind of event adds a key to
            // the map and fails the comparison.
            if (formNodes.contains(event.source))
                ++aboutTheForm[event.member + " " + event.detail];
        }
        // Each of the four nodes tells of each of the two states once, both on opening and on
        // closing. A node that told twice would make the count 5.
        EXPECT_EQ(aboutTheForm,
                  (QMap<QString, int>{{"StateChanged showing", 4}, {"StateChanged visible", 4}}))
            << change;
        // Even while it is covered, the form still lists its buttons when asked, so what the
        // reader knows of it stays right.
        EXPECT_EQ(childNames(form), (QStringList{"One", "Two", "Three"})) << change;
    }
}
