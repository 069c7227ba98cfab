#include "kit/base/ModalFocus.h"

#include "kit/StageWindow.h"

namespace {

/// Where the focus falls when the item that had it goes: the window's root, or one of Qt's layers of pop-ups.
bool isLeftOver(const QQuickWindow& window, const QQuickItem* item)
{
    return !item || item == window.contentItem() || item->inherits("QQuickPopupItem") ||
           item->inherits("QQuickOverlay");
}

} // namespace

void giveFocusBack(QQuickItem* before)
{
    QQuickWindow* window = before ? before->window() : nullptr;
    if (!window)
        return;
    // Later, once the items that had it have gone and the focus has fallen wherever Qt lets it fall.
    QMetaObject::invokeMethod(
        window,
        [before = QPointer(before), window = QPointer(window)] {
            if (!before || !window || before->window() != window || !before->isVisible() ||
                !before->isEnabled())
                return;
            QQuickItem* now = StageWindow::ownFocusItemOf(*window);
            if (isLeftOver(*window, now) || now->isAncestorOf(before))
                before->forceActiveFocus(Qt::PopupFocusReason);
        },
        Qt::QueuedConnection);
}

ModalFocus::~ModalFocus()
{
    giveFocusBack(_before);
}

void ModalFocus::componentComplete()
{
    // Once the dialog is in the window, which a delegate joins only after it is complete.
    QMetaObject::invokeMethod(this, &ModalFocus::take, Qt::QueuedConnection);
}

void ModalFocus::take()
{
    if (!_target || !_target->window() || !_target->isVisible())
        return;
    _window = _target->window();
    QQuickItem* before = StageWindow::ownFocusItemOf(*_window);
    if (!isLeftOver(*_window, before) && !(_dialog && _dialog->isAncestorOf(before)) && before != _dialog)
        _before = before;
    _target->forceActiveFocus(Qt::PopupFocusReason);
}

void ModalFocus::setSubject(const QString& subject)
{
    if (std::exchange(_subject, subject) == subject)
        return;
    // Once the rest of the dialog has caught up, its name included.
    QMetaObject::invokeMethod(this, &ModalFocus::renew, Qt::QueuedConnection);
    emit subjectChanged();
}

void ModalFocus::renew()
{
    if (!_target || !_target->hasActiveFocus())
        return;
    if (_dialog && _dialog != _target)
        _dialog->forceActiveFocus(Qt::PopupFocusReason);
    _target->forceActiveFocus(Qt::PopupFocusReason);
}
