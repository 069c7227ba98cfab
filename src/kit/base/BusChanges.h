// What a screen reader that stays connected has been told of the stage, and the events that keep its copy
// true. A reader learns of a change only through an event: that a control came into sight or went, that it
// moved, that it was checked, or that a control's list of children grew or shrank.
#pragma once

#include <QAccessible>
#include <QObject>
#include <QRect>

#include <functional>

namespace busChanges {

/// What a node shows a screen reader now.
struct Look
{
    /// On the screen, where a finger could touch it. Qt tells the bus that such a node is both showing and
    /// visible, and that any other is neither.
    bool showing = false;
    bool checked = false;
    bool selected = false;
    QRect box;

    friend bool operator==(const Look&, const Look&) = default;
};

/// A node of the stage's tree as the bus sees it. The stage's descriptions implement it, so that a look at
/// them tells nobody anything.
class Node
{
public:
    virtual ~Node() = default;
    [[nodiscard]] virtual QList<QAccessibleInterface*> listedNow() const = 0;
    [[nodiscard]] virtual Look lookNow() const = 0;
    /// A notice, such as a toast, which a screen reader speaks as it comes into sight.
    [[nodiscard]] virtual bool isNotice() const { return false; }
};

/// One event on the bus, as the desktop's accessibility protocol names it.
struct Event
{
    QAccessible::Id source = 0;
    QString member; ///< "ChildrenChanged", "StateChanged", "BoundsChanged" or "PropertyChange"
    QString detail; ///< "add", "remove", the name of a state, or of a property
    int value = 0;  ///< the child's index, or whether the state is on
    QAccessible::Id child = 0;
    QRect box;
    QString text; ///< a property's new value

    friend bool operator==(const Event&, const Event&) = default;
};

/// Follows what the bus was told and sends what has changed since, a short while after the stage was drawn or
/// its items changed.
class Watch : public QObject
{
public:
    static Watch& instance();

    /// The bus was told the node's children: from now on, it hears how they change.
    void toldChildren(QAccessibleInterface& parent, const QList<QAccessibleInterface*>& children);
    /// The bus was told of the node: from now on, it hears how its state and box change.
    void toldOf(QAccessibleInterface& node);

    /// Whether the bus has been told of the node: what it has never met, it needs to hear no change of.
    [[nodiscard]] bool hasTold(QAccessible::Id id) const { return _followed.contains(id); }

    /// Something may have changed; the events follow soon.
    void schedule();
    /// Sends the events for every change since the last time, now.
    void deliver();

    /// Where the events go: by default the bus of Qt's bridge to the desktop, and only while it is connected.
    void setSink(std::function<void(const Event&)> sink);
    /// Forgets all that was told, as when the last reader has gone.
    void forget();

private:
    struct Followed
    {
        Look look;
        std::optional<QList<QAccessible::Id>> children;
        /// Told that it shows, if it is a notice; weighed, if it is not.
        bool announced = false;
    };

    void follow(QAccessibleInterface& node, const Node& described);
    void announce(QAccessible::Id id, const Node& described, Followed& followed);
    void compareChildren(QAccessible::Id parent, QList<QAccessible::Id>& told,
                         const QList<QAccessible::Id>& now);

    QHash<QAccessible::Id, Followed> _followed;
    std::function<void(const Event&)> _sink;
    bool _toTests = false;
    bool _scheduled = false;
    bool _delivering = false;
};

/// Hears the desktop's accessibility status change, and has Qt read it again.
class DesktopStatus : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

public slots:
    void changed();
};

/// Makes the stage's descriptions, rather than Qt's, tell the bus about children, and follows the desktop's
/// accessibility status where Qt reads it only once.
void install();

} // namespace busChanges
