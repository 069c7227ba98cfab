/*
 * Moves the focus into the dialog in a queued step, once the object is both complete and active,
 * and remembers where it came from. A set _keeper means that the focus was taken: take() then does
 * nothing more, and giveBack() does nothing without it. Deactivation and destruction both end in
 * giveBack().
 */
#include "kit/base/ModalFocus.h"

#include "kit/base/FocusKeeper.h"
#include "kit/base/StageAccessibility.h"

ModalFocus::~ModalFocus()
{
    giveBack();
}

void ModalFocus::componentComplete()
{
    _complete = true;
    // Once the dialog is in the window, which a delegate joins only after it is complete.
    QMetaObject::invokeMethod(this, &ModalFocus::take, Qt::QueuedConnection);
}

void ModalFocus::setActive(bool active)
{
    if (std::exchange(_active, active) == active)
        return;
    if (!active)
        giveBack();
    else if (_complete)
        QMetaObject::invokeMethod(this, &ModalFocus::take, Qt::QueuedConnection);
    emit activeChanged();
}

QQuickItem* ModalFocus::taker() const
{
    if (_target)
        return _target;
    return _area ? stageAccessibility::landingIn(*_area) : nullptr;
}

void ModalFocus::take()
{
    QQuickItem* taker = _active && !_keeper ? this->taker() : nullptr;
    if (!taker || !taker->isVisible())
        return;
    _keeper = FocusKeeper::of(*taker);
    if (!_keeper)
        return;
    const QQuickItem* dialog = _dialog ? _dialog.data() : _area ? _area.data() : taker;
    // Asked before the focus moves: afterwards it would lie in the dialog itself, which is no
    // place to return to.
    _before = _keeper->returnPointFor(*dialog);
    taker->forceActiveFocus(Qt::PopupFocusReason);
}

void ModalFocus::giveBack()
{
    // Clearing the keeper first keeps the destructor from giving back again after a deactivation.
    if (const QPointer<FocusKeeper> keeper = std::exchange(_keeper, nullptr))
        keeper->giveBack(_before, _area ? _area.data() : _dialog.data());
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
    // The target has the focus already, so forcing it there again would change nothing without
    // this detour.
    if (_dialog && _dialog != _target)
        _dialog->forceActiveFocus(Qt::PopupFocusReason);
    _target->forceActiveFocus(Qt::PopupFocusReason);
}
