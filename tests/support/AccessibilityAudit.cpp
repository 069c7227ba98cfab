/*
 * Walks the tree of accessible nodes under a window in two ways. The audit visits each node that
 * shows, together with its parent, and gathers complaints; the review collects the boxes and words
 * of the nodes it reads, groups them into lines and orders each line. Both hold a BusView for as
 * long as they use the tree. A node that is invisible or offscreen is skipped along with
 * everything below it.
 */
#include "support/AccessibilityAudit.h"

#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>

namespace {

/// The roles that a person works, and tells apart by their names.
bool isControl(QAccessible::Role role)
{
    static const QSet<QAccessible::Role> controls{
        QAccessible::Button,   QAccessible::CheckBox, QAccessible::RadioButton, QAccessible::EditableText,
        QAccessible::ListItem, QAccessible::PageTab,  QAccessible::ComboBox,    QAccessible::Slider,
        QAccessible::SpinBox,  QAccessible::Link,     QAccessible::MenuItem,
    };
    return controls.contains(role);
}

bool shows(const QAccessibleInterface& node)
{
    const QAccessible::State state = node.state();
    return !state.invisible && !state.offscreen;
}

QString describe(const QAccessibleInterface& node)
{
    const QRect box = node.rect();
    return QString("%1 \"%2\" at %3,%4 %5x%6")
        .arg(qAccessibleRoleString(node.role()), node.text(QAccessible::Name))
        .arg(box.x())
        .arg(box.y())
        .arg(box.width())
        .arg(box.height());
}

/// Switches Qt's accessibility on for the time of a look, as a client on the bus does.
class BusView
{
public:
    // The opacity is saved before the body changes it, and the destructor puts it back. The window
    // must outlive the view.
    explicit BusView(QQuickWindow& window) : _window(window), _opacity(window.contentItem()->opacity())
    {
        QAccessible::setActive(true);
        // The test driver draws nothing between pictures; a screen reader sees what is drawn.
        window.contentItem()->setOpacity(1);
    }
    ~BusView()
    {
        _window.contentItem()->setOpacity(_opacity);
        QAccessible::setActive(false);
    }
    BusView(const BusView&) = delete;
    BusView& operator=(const BusView&) = delete;

    [[nodiscard]] QAccessibleInterface* root() const
    {
        return QAccessible::queryAccessibleInterface(&_window);
    }

private:
    QQuickWindow& _window;
    qreal _opacity;
};

template <typename Visit>
void walk(QAccessibleInterface& node, Visit visit)
{
    // A node is visited before its own children. The visitor is copied at each level, so state it
    // has to keep between visits must be captured by reference.
    for (int i = 0; i < node.childCount(); ++i) {
        QAccessibleInterface* child = node.child(i);
        if (child && shows(*child)) {
            visit(*child, node);
            walk(*child, visit);
        }
    }
}

/// A piece of a line of the review, where it shows.
struct Zone
{
    QString said;
    QRect box;
};

/// Whether the two lie on one line of the screen: the middle of either lies within the other's height.
bool onOneLine(const QRect& one, const QRect& other)
{
    const auto holdsMiddle = [](const QRect& box, const QRect& of) {
        const int middle = of.center().y();
        return middle >= box.top() && middle <= box.bottom();
    };
    // Either direction is enough, so a small label counts as beside a tall box. With rows 10 to 49
    // and 12 to 21, the tall box's middle, 29, misses the label, but the label's middle, 16, lies
    // within the tall box.
    return holdsMiddle(one, other) || holdsMiddle(other, one);
}

void collectZones(QAccessibleInterface& node, QList<Zone>& zones)
{
    for (int i = 0; i < node.childCount(); ++i) {
        QAccessibleInterface* child = node.child(i);
        if (!child || !shows(*child))
            continue;
        // A button is read as a whole, whatever it contains. Any other node with children gives
        // way to them, and its own name isn't read.
        if (child->role() != QAccessible::Button && child->childCount() > 0) {
            collectZones(*child, zones);
            continue;
        }
        // Text of nothing but spaces counts as none, so such an input falls back to its name.
        QString said = child->role() == QAccessible::EditableText ? child->text(QAccessible::Value).trimmed()
                                                                  : QString();
        if (said.isEmpty())
            said = child->text(QAccessible::Name).trimmed();
        if (!said.isEmpty())
            zones << Zone{said, child->rect()};
    }
}

} // namespace

QList<QStringList> accessibility::review(QQuickWindow& window)
{
    const BusView view(window);
    QList<Zone> zones;
    collectZones(*view.root(), zones);
    // Sorting by the top edge first makes the lines come into being from the top down, and makes
    // the first zone of each line its highest.
    std::ranges::stable_sort(zones, {}, [](const Zone& zone) { return zone.box.top(); });

    QList<QList<Zone>> lines;
    for (const Zone& zone : std::as_const(zones)) {
        // Each zone is compared with the first of a line, not with the last one added. Otherwise a
        // staircase of slightly lower boxes could chain into one line.
        const auto line = std::ranges::find_if(
            lines, [&zone](const QList<Zone>& line) { return onOneLine(line.first().box, zone.box); });
        if (line == lines.end())
            lines.append({zone});
        else
            line->append(zone);
    }
    QList<QStringList> read;
    for (QList<Zone>& line : lines) {
        std::ranges::stable_sort(line, {}, [](const Zone& zone) { return zone.box.left(); });
        QStringList said;
        for (const Zone& zone : std::as_const(line))
            said << zone.said;
        read << said;
    }
    return read;
}

QStringList accessibility::audit(QQuickWindow& window)
{
    const BusView view(window);
    QAccessibleInterface* root = view.root();
    const QRect frame = root->rect();
    QStringList complaints;
    // Counts the controls by parent and trimmed name. The complaint comes when a count reaches 2,
    // so three "Edit" buttons under one parent give one complaint, and the same name under
    // different parents gives none.
    QHash<QAccessibleInterface*, QHash<QString, int>> namesBeside;
    walk(*root, [&](QAccessibleInterface& node, QAccessibleInterface& parent) {
        const QString name = node.text(QAccessible::Name).trimmed();
        const bool control = isControl(node.role());
        if (control && name.isEmpty())
            complaints << "no name: " + describe(node);
        // Two texts may well say the same; two controls that do can't be told apart.
        if (!name.isEmpty() && control && ++namesBeside[&parent][name] == 2)
            complaints << "one name for neighbours: " + describe(node);
        const QRect box = node.rect();
        // A box that lies partly within the window passes; only an empty one, or one that doesn't
        // touch the frame at all, is reported.
        if (box.isEmpty() || !frame.intersects(box))
            complaints << "shows outside the window: " + describe(node);
    });
    return complaints;
}
