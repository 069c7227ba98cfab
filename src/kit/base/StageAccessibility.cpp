#include "kit/base/StageAccessibility.h"

#include "kit/base/BusChanges.h"
#include "kit/base/FocusKeeper.h"
#include "kit/base/PopupLayer.h"
#include "kit/base/TextSpans.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <private/qaccessiblequickitem_p.h>
#include <private/qaccessiblequickview_p.h>
#include <private/qquickitem_p.h>
#include <private/qquickpopup_p.h>
#include <private/qquickpopupitem_p_p.h>
#include <private/qquicktextinput_p.h>

#include <ranges>

/// What covers what, worked out once for each item while a look at many nodes lasts.
struct stageAccessibility::CoverMemo
{
    QHash<const QQuickItem*, bool> covers;
    QHash<const QQuickItem*, bool> covered;
};

namespace {

using busChanges::Look;
using busChanges::Node;

/// A property of the object, found by its name once for each class: a reader's looks ask for a few properties
/// of every node, many times a second.
QVariant propertyOf(const QObject& object, const char* name)
{
    static QHash<std::pair<const QMetaObject*, const char*>, int> places;
    const QMetaObject* meta = object.metaObject();
    const std::pair key(meta, name);
    auto place = places.constFind(key);
    if (place == places.cend())
        place = places.insert(key, meta->indexOfProperty(name));
    if (*place >= 0)
        return meta->property(*place).read(&object);
    // One set on the object alone.
    return object.dynamicPropertyNames().isEmpty() ? QVariant() : object.property(name);
}

QAccessibleInterface* describedItem(QQuickItem* item)
{
    return QAccessible::queryAccessibleInterface(item);
}

/// What the stage's description lists of the node's children, or else Qt's. Unlike the bus's own questions,
/// this tells no reader anything.
QList<QAccessibleInterface*> listedOf(const QAccessibleInterface& described)
{
    if (const auto* node = dynamic_cast<const Node*>(&described))
        return node->listedNow();
    QList<QAccessibleInterface*> children;
    for (int i = 0; i < described.childCount(); ++i)
        children << described.child(i);
    return children;
}

/// A text or a picture that has nothing in it.
bool isLeaf(const QAccessibleInterface& described)
{
    const QAccessible::Role role = described.role();
    return (role == QAccessible::StaticText || role == QAccessible::Graphic) && listedOf(described).isEmpty();
}

/// A text that a control of the same name lies on, such as a name that opens a conversation: the control
/// stands in its place.
bool isWrapper(const QAccessibleInterface& described)
{
    if (described.role() != QAccessible::StaticText)
        return false;
    const QList<QAccessibleInterface*> children = listedOf(described);
    const QString name = described.text(QAccessible::Name).trimmed();
    return !children.isEmpty() && std::all_of(children.begin(), children.end(), [&name](const auto* child) {
        return child && child->text(QAccessible::Name).trimmed() == name;
    });
}

/// An open pop-up that keeps every touch from what lies under it: one of the kit's, or a modal one of Qt's.
bool isModalPopup(const QQuickItem* item)
{
    if (!item || !item->isVisible())
        return false;
    if (const auto* layer = qobject_cast<const PopupLayer*>(item))
        return layer->isOpened();
    if (!item->inherits("QQuickPopupItem"))
        return false;
    const auto* described = static_cast<const QQuickPopupItemPrivate*>(QQuickItemPrivate::get(item));
    return described->popup && described->popup->isModal();
}

stageAccessibility::CoverMemo* coverMemo = nullptr;

/// An item that keeps every touch from what is drawn under it while it shows: a modal pop-up, Qt's layer of
/// pop-ups while it holds one, or what a view marks with `coversBelow`, such as the cover that lies over the
/// screens while the side menu is open.
bool coversBelow(const QQuickItem* item)
{
    if (!item->isVisible())
        return false;
    if (coverMemo) {
        if (const auto known = coverMemo->covers.constFind(item); known != coverMemo->covers.cend())
            return *known;
    }
    bool covers = isModalPopup(item) || propertyOf(*item, "coversBelow").toBool();
    if (!covers && item->inherits("QQuickOverlay")) {
        const QList<QQuickItem*> popups = item->childItems();
        covers = std::any_of(popups.begin(), popups.end(), isModalPopup);
    }
    if (coverMemo)
        coverMemo->covers.insert(item, covers);
    return covers;
}

/// Whether something drawn over the item among its siblings keeps every touch from it.
bool coveredBySibling(const QQuickItem* item)
{
    const QQuickItem* parent = item->parentItem();
    if (!parent)
        return false;
    const QList<QQuickItem*> siblings = QQuickItemPrivate::get(parent)->paintOrderChildItems();
    const qsizetype place = siblings.indexOf(item);
    return place >= 0 && std::any_of(siblings.begin() + place + 1, siblings.end(), coversBelow);
}

/// Whether something drawn over the item, inside `top`, keeps every touch from it. A finger can't reach such
/// an item, so neither may a screen reader.
bool coveredBelow(const QQuickItem* item, const QQuickItem* top)
{
    for (const QQuickItem* at = item; at && at != top; at = at->parentItem()) {
        if (coveredBySibling(at))
            return true;
    }
    return false;
}

bool isCovered(const QQuickItem& item)
{
    if (coverMemo) {
        if (const auto known = coverMemo->covered.constFind(&item); known != coverMemo->covered.cend())
            return *known;
    }
    const QQuickItem* parent = item.parentItem();
    const bool covered = coveredBySibling(&item) || (parent && isCovered(*parent));
    if (coverMemo)
        coverMemo->covered.insert(&item, covered);
    return covered;
}

QRect onScreen(const QQuickWindow& window, const QRectF& inWindow)
{
    // Rounded, as the stretch is kept in single precision and would make a whole window a pixel larger.
    return QRectF(window.mapToGlobal(inWindow.topLeft()), inWindow.size()).toRect();
}

/// The item's whole box in the window, as it is laid out, whether it shows or not.
QRectF sceneBox(const QQuickItem& item)
{
    QSizeF size = item.size();
    if (size.isEmpty())
        size = {item.implicitWidth(), item.implicitHeight()};
    return item.mapRectToScene(QRectF(QPointF(), size));
}

/// Whether a finger could touch the item where it is now.
bool shows(const QQuickItem& item)
{
    return item.window() && item.window()->isVisible() && !stageAccessibility::screenBox(item).isEmpty() &&
           !isCovered(item);
}

/// Qt's children of a control, less the texts and pictures that say nothing, or only what the control or a
/// control beside them says already, such as the caption on a card: a screen reader would read them out as
/// something of their own, or twice.
QList<QQuickItem*> readable(const QList<QQuickItem*>& children, const QString& ownName)
{
    QList<QQuickItem*> kept;
    for (QQuickItem* child : children) {
        const auto* described = dynamic_cast<const QAccessibleQuickItem*>(describedItem(child));
        if (described && isWrapper(*described)) {
            for (const QAccessibleInterface* inside : listedOf(*described))
                kept << qobject_cast<QQuickItem*>(inside->object());
        } else {
            kept << child;
        }
    }
    kept.removeAll(nullptr);

    QSet<QString> said{ownName.trimmed()};
    for (QQuickItem* child : kept) {
        if (const QAccessibleInterface* described = describedItem(child); described && !isLeaf(*described))
            said << described->text(QAccessible::Name).trimmed();
    }
    kept.removeIf([&said](QQuickItem* child) {
        const QAccessibleInterface* described = describedItem(child);
        if (!described || !isLeaf(*described))
            return false;
        const QString name = described->text(QAccessible::Name).trimmed();
        return name.isEmpty() || said.contains(name);
    });
    return kept;
}

QList<QAccessibleInterface*> describedAll(const QList<QQuickItem*>& items)
{
    QList<QAccessibleInterface*> described;
    for (QQuickItem* item : items) {
        if (QAccessibleInterface* node = describedItem(item))
            described << node;
    }
    return described;
}

/// The deepest child that shows at the point, as a finger that lands there would find it; Qt would walk its
/// own children, which include what the tree leaves out.
QAccessibleInterface* shownAt(const QList<QQuickItem*>& children, QPoint point)
{
    // The last drawn lies on top.
    for (QQuickItem* child : std::ranges::reverse_view(children)) {
        QAccessibleInterface* described = describedItem(child);
        if (described && shows(*child) && described->rect().contains(point))
            return described;
    }
    return nullptr;
}

int indexIn(const QList<QQuickItem*>& children, const QAccessibleInterface* child)
{
    return child ? int(children.indexOf(qobject_cast<QQuickItem*>(child->object()))) : -1;
}

class StageItem : public QAccessibleQuickItem, public Node
{
public:
    using QAccessibleQuickItem::QAccessibleQuickItem;

    /// Where the item shows, or, while nothing of it does, where it lies: a reader keeps asking for the place
    /// only of a node that had one when it first met it.
    [[nodiscard]] QRect rect() const override
    {
        if (const QRect shown = stageAccessibility::screenBox(*item()); !shown.isEmpty())
            return shown;
        const QQuickWindow* window = item()->window();
        QRect placed = window ? onScreen(*window, sceneBox(*item())) : QRect();
        placed.setSize(placed.size().expandedTo({1, 1}));
        return placed;
    }

    [[nodiscard]] QAccessible::Role role() const override
    {
        // The kit's buttons keep the role that they ask for where Qt would put its own.
        const QVariant asked = propertyOf(*item(), "accessibleRole");
        const QAccessible::Role own =
            asked.isValid() ? QAccessible::Role(asked.toInt()) : QAccessibleQuickItem::role();
        // The desktop's bus knows no indicator, and would call a badge or a row of stars "unknown".
        if (own == QAccessible::Indicator)
            return QAccessible::Graphic;
        // A reader announces a dialog by its name: one without, such as the layer that Qt keeps the app's own
        // dialogs in, only holds what is read.
        if (own == QAccessible::Dialog && QAccessibleQuickItem::text(QAccessible::Name).trimmed().isEmpty())
            return QAccessible::Pane;
        return own;
    }

    [[nodiscard]] QAccessibleInterface* parent() const override
    {
        QAccessibleInterface* up = QAccessibleQuickItem::parent();
        return up && isWrapper(*up) ? up->parent() : up;
    }

    [[nodiscard]] int childCount() const override
    {
        const QList<QAccessibleInterface*> listed = listedNow();
        busChanges::Watch::instance().toldChildren(self(), listed);
        return int(listed.size());
    }
    [[nodiscard]] QAccessibleInterface* child(int index) const override
    {
        const QList<QQuickItem*> all = children();
        return index >= 0 && index < all.size() ? describedItem(all[index]) : nullptr;
    }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override
    {
        return indexIn(children(), child);
    }
    [[nodiscard]] QAccessibleInterface* childAt(int x, int y) const override
    {
        return shownAt(children(), {x, y});
    }

    [[nodiscard]] QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleQuickItem::state();
        // Not showing while out of sight or under something that keeps fingers from it.
        state.offscreen = !shows(*item());
        state.modal = isModalPopup(item());
        drawnState(state);
        busChanges::Watch::instance().toldOf(self());
        return state;
    }

    [[nodiscard]] QList<QAccessibleInterface*> listedNow() const override { return describedAll(children()); }
    [[nodiscard]] Look lookNow() const override
    {
        QAccessible::State state;
        drawnState(state);
        return {shows(*item()), bool(state.checked), bool(state.selected), rect()};
    }
    [[nodiscard]] bool isNotice() const override { return role() == QAccessible::Notification; }

    [[nodiscard]] QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value && isSecret())
            return shownText();
        return QAccessibleQuickItem::text(kind);
    }

    // A reader asks for the text by pieces. Qt's own answer to some of these questions never comes.
    [[nodiscard]] int characterCount() const override { return int(spokenText().size()); }
    [[nodiscard]] QString text(int start, int end) const override
    {
        const QString all = spokenText();
        const auto size = int(all.size());
        start = std::clamp(start, 0, size);
        end = end < 0 ? size : std::clamp(end, start, size);
        return all.mid(start, end - start);
    }
    [[nodiscard]] QString textBeforeOffset(int offset, QAccessible::TextBoundaryType kind, int* start,
                                           int* end) const override
    {
        return spokenSpan(offset, kind, textSpans::Side::Before, start, end);
    }
    [[nodiscard]] QString textAtOffset(int offset, QAccessible::TextBoundaryType kind, int* start,
                                       int* end) const override
    {
        return spokenSpan(offset, kind, textSpans::Side::At, start, end);
    }
    [[nodiscard]] QString textAfterOffset(int offset, QAccessible::TextBoundaryType kind, int* start,
                                          int* end) const override
    {
        return spokenSpan(offset, kind, textSpans::Side::After, start, end);
    }

    [[nodiscard]] QStringList actionNames() const override
    {
        if (!isReachable())
            return {};
        QStringList names = QAccessibleQuickItem::actionNames();
        // A heading does nothing.
        if (role() == QAccessible::Heading)
            return {};
        // Qt offers a press only to some roles, but a tab, a row or a picker is pressed as a button is.
        if (isButton() && !names.contains(pressAction()))
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& action) override
    {
        if (!isReachable())
            return;
        if (FocusKeeper* keeper = FocusKeeper::of(*item()))
            keeper->pressedByReader(*item());
        // Qt's buttons do nothing on a screen reader's press, and a toggle would change a check box behind
        // the screen's back. The space bar works them as a person would: a check box toggles, and the screen
        // hears the same signals in the same order as from a tap.
        if ((action == pressAction() || action == toggleAction()) && isButton()) {
            if (item()->isEnabled())
                typeSpace(*item());
            return;
        }
        QAccessibleQuickItem::doAction(action);
    }

protected:
    [[nodiscard]] virtual QList<QQuickItem*> children() const
    {
        // What a pop-up covers is left out where it begins, and shows nothing below: listing it on keeps a
        // reader that knows a node inside from hearing of every child twice, as it goes and as it comes back.
        // An alert's lines are read on their own, though its name says one of them: a review reads the lines,
        // and the message, heard as the alert shows, can be read again.
        const bool isAlert = role() == QAccessible::AlertMessage;
        QList<QQuickItem*> kept = readable(childItems(), isAlert ? QString() : text(QAccessible::Name));
        kept.removeIf([this](const QQuickItem* child) { return coveredBelow(child, item()); });
        return kept;
    }

    void* interface_cast(QAccessible::InterfaceType kind) override
    {
        // A label can be read by the piece as a field can.
        if (kind == QAccessible::TextInterface && role() == QAccessible::StaticText)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleQuickItem::interface_cast(kind);
    }

private:
    [[nodiscard]] StageItem& self() const { return const_cast<StageItem&>(*this); }
    [[nodiscard]] bool isButton() const { return item()->inherits("QQuickAbstractButton"); }
    [[nodiscard]] bool isReachable() const { return item()->isVisible() && !isCovered(*item()); }

    /// Checked or selected as it is drawn: the kit's buttons draw their `selected`, which Qt's own `checked`
    /// would overwrite.
    void drawnState(QAccessible::State& state) const
    {
        const QVariant selected = propertyOf(*item(), "selected");
        const bool drawn = selected.isValid() ? selected.toBool() : propertyOf(*item(), "checked").toBool();
        switch (role()) {
        case QAccessible::CheckBox:
        case QAccessible::RadioButton:
            state.checkable = true;
            state.checked = drawn;
            break;
        case QAccessible::PageTab:
            state.selectable = true;
            state.selected = drawn;
            break;
        default:
            break;
        }
    }

    /// Qt would read a password out as it was typed.
    [[nodiscard]] bool isSecret() const
    {
        const auto* input = qobject_cast<const QQuickTextInput*>(item());
        return input && input->echoMode() != QQuickTextInput::Normal;
    }
    [[nodiscard]] QString shownText() const
    {
        return qobject_cast<const QQuickTextInput*>(item())->displayText();
    }
    /// The text that a reader reads by the piece: what a field holds, a password's dots, or a label's words.
    [[nodiscard]] QString spokenText() const
    {
        if (isSecret())
            return shownText();
        if (role() == QAccessible::EditableText)
            return QAccessibleQuickItem::text(QAccessible::Value);
        if (role() == QAccessible::StaticText)
            return text(QAccessible::Name);
        return {};
    }
    [[nodiscard]] QString spokenSpan(int offset, QAccessible::TextBoundaryType kind, textSpans::Side side,
                                     int* start, int* end) const
    {
        const QString all = spokenText();
        const textSpans::Span span = textSpans::near(all, offset, kind, side);
        *start = span.start;
        *end = span.end;
        return span.start < 0 ? QString() : all.mid(span.start, span.end - span.start);
    }

    static void typeSpace(QQuickItem& button)
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, " ");
        QCoreApplication::sendEvent(&button, &press);
        QCoreApplication::sendEvent(&button, &release);
    }
};

/// A page is read from its header to its footer, whatever order its parts were made in. Qt calls it a tab,
/// but it is a screen or a panel, and no tab bar leads to it.
class StagePage : public StageItem
{
public:
    using StageItem::StageItem;

    [[nodiscard]] QAccessible::Role role() const override
    {
        const QAccessible::Role own = StageItem::role();
        return own == QAccessible::PageTab ? QAccessible::Pane : own;
    }

protected:
    [[nodiscard]] QList<QQuickItem*> children() const override
    {
        QList<QQuickItem*> all = StageItem::children();
        const auto moveTo = [this, &all](const char* part, qsizetype place) {
            auto* partItem = item()->property(part).value<QQuickItem*>();
            if (const qsizetype at = all.indexOf(partItem); at >= 0)
                all.move(at, place < 0 ? all.size() - 1 : place);
        };
        moveTo("header", 0);
        moveTo("footer", -1);
        return all;
    }
};

/// The window, whose children are read by the same rules as a control's. While a modal pop-up shows, what
/// lies under it can't be touched, and is left out as a screen that doesn't show.
class StageWindowDescription : public QAccessibleQuickWindow, public Node
{
public:
    explicit StageWindowDescription(QQuickWindow* window) : QAccessibleQuickWindow(window)
    {
        // A new window is a new app: what readers were told of the last one has gone with it.
        busChanges::Watch::instance().forget();
        QObject::connect(window, &QQuickWindow::frameSwapped, &busChanges::Watch::instance(),
                         [] { busChanges::Watch::instance().schedule(); });
    }

    [[nodiscard]] int childCount() const override
    {
        const QList<QAccessibleInterface*> listed = listedNow();
        busChanges::Watch::instance().toldChildren(const_cast<StageWindowDescription&>(*this), listed);
        return int(listed.size());
    }
    [[nodiscard]] QAccessibleInterface* child(int index) const override
    {
        const QList<QQuickItem*> all = children();
        return index >= 0 && index < all.size() ? describedItem(all[index]) : nullptr;
    }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override
    {
        return indexIn(children(), child);
    }
    [[nodiscard]] QAccessibleInterface* childAt(int x, int y) const override
    {
        return shownAt(children(), {x, y});
    }

    [[nodiscard]] QList<QAccessibleInterface*> listedNow() const override { return describedAll(children()); }
    [[nodiscard]] Look lookNow() const override
    {
        const auto* shown = qobject_cast<const QWindow*>(object());
        return {shown && shown->isVisible(), false, false, rect()};
    }

private:
    [[nodiscard]] QList<QQuickItem*> children() const
    {
        QList<QQuickItem*> items;
        for (int i = 0; i < QAccessibleQuickWindow::childCount(); ++i) {
            if (QAccessibleInterface* described = QAccessibleQuickWindow::child(i))
                items << qobject_cast<QQuickItem*>(described->object());
        }
        items.removeAll(nullptr);
        items.removeIf([](const QQuickItem* item) { return isCovered(*item); });
        return readable(items, {});
    }
};

/// What a screen's arrival may be told with: a heading, a text, a picture with a name, or a control.
bool canLandOn(const QAccessibleInterface& node)
{
    static const QSet<QAccessible::Role> ROLES = {
        QAccessible::Heading,    QAccessible::StaticText,  QAccessible::Graphic,  QAccessible::Button,
        QAccessible::CheckBox,   QAccessible::RadioButton, QAccessible::ComboBox, QAccessible::ListItem,
        QAccessible::Link,       QAccessible::PageTab,     QAccessible::SpinBox,  QAccessible::Slider,
        QAccessible::ProgressBar};
    const auto* item = qobject_cast<const QQuickItem*>(node.object());
    if (!item || !item->isEnabled() || !ROLES.contains(node.role()) || !shows(*item))
        return false;
    // A name may be a whole huge text: it is looked through, not copied.
    const QString name = node.text(QAccessible::Name);
    return std::any_of(name.cbegin(), name.cend(), [](QChar c) { return !c.isSpace(); });
}

/// Whether the item is the header of the page that it lies on.
bool isHeader(const QQuickItem& item)
{
    const QQuickItem* page = item.parentItem();
    return page && page->inherits("QQuickPage") && page->property("header").value<QQuickItem*>() == &item;
}

/// The first node past the header that can be landed on, which ends the search, and the header's first.
struct Landings
{
    QQuickItem* content = nullptr;
    QQuickItem* header = nullptr;
};

void findLandings(const QAccessibleInterface& below, bool inHeader, Landings& found);

/// Notes the node if it is the first of its kind, or else reads on below it.
void visit(QAccessibleInterface& node, QQuickItem& item, bool inHeader, Landings& found)
{
    const bool header = inHeader || isHeader(item);
    if (!canLandOn(node)) {
        findLandings(node, header, found);
        return;
    }
    QQuickItem*& first = header ? found.header : found.content;
    if (!first)
        first = &item;
}

/// Reads the nodes below as a reader reads them, until the first past the header is found.
void findLandings(const QAccessibleInterface& below, bool inHeader, Landings& found)
{
    for (QAccessibleInterface* node : listedOf(below)) {
        if (found.content)
            return;
        if (auto* item = node ? qobject_cast<QQuickItem*>(node->object()) : nullptr)
            visit(*node, *item, inHeader, found);
    }
}

/// The same below an item that a reader doesn't see, such as a screen's root.
void findLandingsBelow(QQuickItem& item, bool inHeader, Landings& found)
{
    for (QQuickItem* child : item.childItems()) {
        if (found.content)
            return;
        QAccessibleInterface* node =
            QQuickItemPrivate::get(child)->isAccessible ? describedItem(child) : nullptr;
        if (node)
            visit(*node, *child, inHeader, found);
        else if (child->isVisible())
            findLandingsBelow(*child, inHeader || isHeader(*child), found);
    }
}

QAccessibleInterface* describe(const QString& /*className*/, QObject* object)
{
    // Asked for each class of the object's, most derived first, until a factory answers.
    if (auto* window = qobject_cast<QQuickWindow*>(object))
        return new StageWindowDescription(window);
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item || !QQuickItemPrivate::get(item)->isAccessible)
        return nullptr;
    if (item->inherits("QQuickPage"))
        return new StagePage(item);
    return new StageItem(item);
}

} // namespace

void stageAccessibility::install()
{
    // The factory installed last is asked first.
    QAccessible::removeFactory(describe);
    QAccessible::installFactory(describe);
    busChanges::install();
}

stageAccessibility::CoverSnapshot::CoverSnapshot()
{
    if (!coverMemo)
        coverMemo = _memo = new CoverMemo;
}

stageAccessibility::CoverSnapshot::~CoverSnapshot()
{
    if (_memo)
        coverMemo = nullptr;
    delete _memo;
}

QQuickItem* stageAccessibility::landingIn(QQuickItem& view)
{
    const CoverSnapshot covers;
    Landings found;
    if (QAccessibleInterface* described =
            QQuickItemPrivate::get(&view)->isAccessible ? describedItem(&view) : nullptr)
        visit(*described, view, false, found);
    else
        findLandingsBelow(view, false, found);
    return found.content ? found.content : found.header;
}

QRect stageAccessibility::screenBox(const QQuickItem& item)
{
    const QQuickWindow* window = item.window();
    if (!window || !item.isVisible() || qFuzzyIsNull(item.opacity()))
        return {};
    QRectF inWindow = sceneBox(item) & QRectF(0, 0, window->width(), window->height());
    // What a scrolling area clips away, such as the part of a form under its footer, can't be clicked.
    for (const QQuickItem* above = item.parentItem(); above; above = above->parentItem()) {
        if (above->clip())
            inWindow &= above->mapRectToScene(above->clipRect());
    }
    if (inWindow.isEmpty())
        return {};
    return onScreen(*window, inWindow);
}

bool stageAccessibility::isControl(const QQuickItem& item)
{
    static const QSet<QAccessible::Role> ROLES = {
        QAccessible::Button,   QAccessible::CheckBox, QAccessible::RadioButton, QAccessible::ComboBox,
        QAccessible::ListItem, QAccessible::Link,     QAccessible::PageTab,     QAccessible::SpinBox,
        QAccessible::Slider,   QAccessible::MenuItem, QAccessible::EditableText};
    auto* described =
        QQuickItemPrivate::get(&item)->isAccessible ? describedItem(const_cast<QQuickItem*>(&item)) : nullptr;
    return described && ROLES.contains(described->role());
}

bool stageAccessibility::isReachable(const QQuickItem& item)
{
    return shows(item);
}
