#include "kit/base/StageAccessibility.h"

#include "kit/base/PopupLayer.h"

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

namespace {

QAccessibleInterface* describedItem(QQuickItem* item)
{
    return QAccessible::queryAccessibleInterface(item);
}

/// A text or a picture that has nothing in it.
bool isLeaf(const QAccessibleInterface& described)
{
    const QAccessible::Role role = described.role();
    return (role == QAccessible::StaticText || role == QAccessible::Graphic) && described.childCount() == 0;
}

/// A text that a control of the same name lies on, such as a name that opens a conversation: the control
/// stands in its place.
bool isWrapper(const QAccessibleInterface& described)
{
    if (described.role() != QAccessible::StaticText || described.childCount() == 0)
        return false;
    const QString name = described.text(QAccessible::Name).trimmed();
    for (int i = 0; i < described.childCount(); ++i) {
        const QAccessibleInterface* child = described.child(i);
        if (!child || child->text(QAccessible::Name).trimmed() != name)
            return false;
    }
    return true;
}

/// Qt's children of a control, less the texts and pictures that say nothing, or only what the control or a
/// control beside them says already, such as the caption on a card: a screen reader would read them out as
/// something of their own, or twice.
QList<QQuickItem*> readable(const QList<QQuickItem*>& children, const QString& ownName)
{
    QList<QQuickItem*> kept;
    for (QQuickItem* child : children) {
        const auto* described = dynamic_cast<const QAccessibleQuickItem*>(describedItem(child));
        if (described && isWrapper(*described))
            kept << described->childItems();
        else
            kept << child;
    }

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

QAccessibleInterface* childOf(const QList<QQuickItem*>& children, int index)
{
    return index >= 0 && index < children.size() ? describedItem(children[index]) : nullptr;
}

/// An open pop-up that keeps every touch from what lies under it: one of the kit's, or a modal one of Qt's.
bool isModalPopup(QQuickItem* item)
{
    if (!item || !item->isVisible())
        return false;
    if (const auto* layer = qobject_cast<const PopupLayer*>(item))
        return layer->isOpened();
    if (!item->inherits("QQuickPopupItem"))
        return false;
    const QQuickPopup* popup = static_cast<QQuickPopupItemPrivate*>(QQuickItemPrivate::get(item))->popup;
    return popup && popup->isModal();
}

int indexIn(const QList<QQuickItem*>& children, const QAccessibleInterface* child)
{
    return child ? int(children.indexOf(qobject_cast<QQuickItem*>(child->object()))) : -1;
}

class StageItem : public QAccessibleQuickItem
{
public:
    using QAccessibleQuickItem::QAccessibleQuickItem;

    [[nodiscard]] QRect rect() const override { return stageAccessibility::screenBox(*item()); }

    [[nodiscard]] QAccessible::Role role() const override
    {
        // The kit's buttons keep the role that they ask for where Qt would put its own.
        const QVariant asked = item()->property("accessibleRole");
        const QAccessible::Role own =
            asked.isValid() ? QAccessible::Role(asked.toInt()) : QAccessibleQuickItem::role();
        // The desktop's bus knows no indicator, and would call a badge or a row of stars "unknown".
        return own == QAccessible::Indicator ? QAccessible::Graphic : own;
    }

    [[nodiscard]] QAccessibleInterface* parent() const override
    {
        QAccessibleInterface* up = QAccessibleQuickItem::parent();
        return up && isWrapper(*up) ? up->parent() : up;
    }

    [[nodiscard]] int childCount() const override { return int(children().size()); }
    [[nodiscard]] QAccessibleInterface* child(int index) const override { return childOf(children(), index); }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override
    {
        return indexIn(children(), child);
    }

    [[nodiscard]] QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleQuickItem::state();
        state.modal = isModalPopup(item());
        return state;
    }

    [[nodiscard]] QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value && isSecret())
            return shownText();
        return QAccessibleQuickItem::text(kind);
    }

    [[nodiscard]] QString text(int start, int end) const override
    {
        if (isSecret())
            return shownText().mid(start, end - start);
        return QAccessibleQuickItem::text(start, end);
    }

    [[nodiscard]] QStringList actionNames() const override
    {
        QStringList names = QAccessibleQuickItem::actionNames();
        // Qt offers a press only to some roles, but a tab, a row or a picker is pressed as a button is.
        if (isButton() && !names.contains(pressAction()))
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& action) override
    {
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
        return readable(childItems(), text(QAccessible::Name));
    }

private:
    [[nodiscard]] bool isButton() const { return item()->inherits("QQuickAbstractButton"); }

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
class StageWindowDescription : public QAccessibleQuickWindow
{
public:
    using QAccessibleQuickWindow::QAccessibleQuickWindow;

    [[nodiscard]] int childCount() const override { return int(children().size()); }
    [[nodiscard]] QAccessibleInterface* child(int index) const override { return childOf(children(), index); }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override
    {
        return indexIn(children(), child);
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
        const auto topModal = std::find_if(items.rbegin(), items.rend(), isModalPopup);
        if (topModal != items.rend())
            items.erase(items.begin(), std::prev(topModal.base()));
        return readable(items, {});
    }
};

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
}

QRect stageAccessibility::screenBox(const QQuickItem& item)
{
    const QQuickWindow* window = item.window();
    if (!window || !item.isVisible() || qFuzzyIsNull(item.opacity()))
        return {};
    QSizeF size = item.size();
    if (size.isEmpty())
        size = {item.implicitWidth(), item.implicitHeight()};
    QRectF inWindow = item.mapRectToScene(QRectF(QPointF(), size));
    // What a scrolling area clips away, such as the part of a form under its footer, can't be clicked.
    for (const QQuickItem* above = item.parentItem(); above; above = above->parentItem()) {
        if (above->clip())
            inWindow &= above->mapRectToScene(above->clipRect());
    }
    if (inWindow.isEmpty())
        return {};
    // Rounded, as the stretch is kept in single precision and would make a whole window a pixel larger.
    return QRectF(window->mapToGlobal(inWindow.topLeft()), inWindow.size()).toRect();
}
