#include "kit/base/FocusKeeper.h"

#include "kit/base/ForeignLayer.h"
#include "kit/base/HitTest.h"
#include "kit/base/Scrolling.h"
#include "kit/base/StageAccessibility.h"
#include "theme/BaseSOLKTheme.h"

#include <QQuickWindow>

FocusKeeper::FocusKeeper(QQuickWindow& window) : QObject(&window), _window(window)
{
    // Queued, so that whatever moved the focus has finished laying out by then.
    connect(&window, &QQuickWindow::activeFocusItemChanged, this, &FocusKeeper::focusMoved,
            Qt::QueuedConnection);
}

FocusKeeper* FocusKeeper::of(const QQuickItem& item)
{
    const QQuickWindow* window = item.window();
    return window ? window->findChild<FocusKeeper*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

// The web engine's own items have no type information, which UBSan takes for a fault wherever our code
// touches one. Only the layers of the stage are looked at.
bool FocusKeeper::inForeignLayer() const
{
    const QList<QQuickItem*> layers = _window.contentItem()->childItems();
    return std::any_of(layers.begin(), layers.end(), [](const QQuickItem* layer) {
        return layer->hasActiveFocus() && qobject_cast<const ForeignLayer*>(layer);
    });
}

QQuickItem* FocusKeeper::focusItem() const
{
    return inForeignLayer() ? nullptr : _window.activeFocusItem();
}

void FocusKeeper::pressing(QPointF scenePoint)
{
    QQuickItem* hit = controlAt(_window, scenePoint, DisabledControls::LetThrough);
    _tapped = hit && stageAccessibility::isControl(*hit) ? hit : nullptr;
}

void FocusKeeper::releasing(const QObject* grabber)
{
    // Only compared: the grabber may be one of the web engine's items.
    if (grabber && grabber != _tapped.data())
        _tapped = nullptr;
}

void FocusKeeper::pressedByReader(QQuickItem& control)
{
    _tapped = stageAccessibility::isControl(control) ? &control : nullptr;
}

void FocusKeeper::typed()
{
    _givenBack = nullptr;
    reveal();
}

QQuickItem* FocusKeeper::returnPointFor(const QQuickItem& popup) const
{
    const auto outside = [&popup](const QQuickItem* item) {
        return item != &popup && !popup.isAncestorOf(item);
    };
    if (_tapped && _tapped->window() == &_window && _tapped->isVisible() && outside(_tapped))
        return _tapped;
    if (hasFallen())
        return nullptr;
    QQuickItem* now = _window.activeFocusItem();
    return outside(now) ? now : nullptr;
}

void FocusKeeper::giveBack(QQuickItem* item, const QQuickItem* popup)
{
    if (!item)
        return;
    // Later: once the items that had it have gone, and whatever closed the pop-up has done its work, which
    // may have been to show another screen.
    QMetaObject::invokeMethod(
        this,
        [this, item = QPointer(item), popup = QPointer(popup)] {
            const QQuickItem* now = focusItem();
            const bool leftInPopup = popup && now && (now == popup || popup->isAncestorOf(now));
            if (item && (leftInPopup || hasFallen() || (now && now->isAncestorOf(item))))
                giveBackNow(item);
        },
        Qt::QueuedConnection);
}

bool FocusKeeper::hasFallen() const
{
    if (inForeignLayer())
        return false;
    const QQuickItem* now = _window.activeFocusItem();
    return !now || now == _window.contentItem() || now->inherits("QQuickPopupItem") ||
           now->inherits("QQuickOverlay");
}

void FocusKeeper::giveBackNow(QQuickItem* item)
{
    if (item->window() != &_window || !item->isVisible() || !item->isEnabled())
        return;
    item->forceActiveFocus(Qt::PopupFocusReason);
    // Which may be an item inside it, when it is a scope of its own.
    _givenBack = focusItem();
}

void FocusKeeper::focusMoved()
{
    if (focusItem() == _givenBack)
        return;
    _givenBack = nullptr;
    reveal();
}

void FocusKeeper::reveal()
{
    const QQuickItem* item = focusItem();
    if (item && item != _givenBack && item->flags().testFlag(QQuickItem::ItemAcceptsInputMethod))
        scrolling::reveal(*item, BaseSOLKTheme::gutterSize);
}
