/*
 * Moves the layer onto the stage and takes the focus when it opens, and hides it and returns the
 * focus when it closes. Setting the flag before the component is complete only records it;
 * componentComplete() then does the showing. Mouse and touch both end in follow(), which dismisses
 * the pop-up after a tap outside its frame.
 */
#include "kit/base/PopupLayer.h"

#include "kit/Stage.h"
#include "kit/base/FocusKeeper.h"
#include "kit/base/HitTest.h"

#include <QQuickWindow>

namespace {

constexpr qreal ABOVE_THE_SCREENS = 1000;

} // namespace

PopupLayer::PopupLayer(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemIsFocusScope);
    setAcceptedMouseButtons(Qt::AllButtons);
    setAcceptTouchEvents(true);
    setZ(ABOVE_THE_SCREENS);
    setVisible(false);
}

PopupLayer::~PopupLayer()
{
    // One that goes while it is open, such as with the control that made it, gives the focus back too: it has
    // lost it by now, as it has left the stage.
    if (FocusKeeper* keeper = _opened && _focusBefore ? FocusKeeper::of(*_focusBefore) : nullptr)
        keeper->giveBack(_focusBefore);
}

PopupLayer* PopupLayer::topmost()
{
    PopupLayer* top = nullptr;
    for (QQuickItem* layer : Stage::instance().item()->childItems()) {
        auto* popup = qobject_cast<PopupLayer*>(layer);
        // With equal z the later child wins, as it is also painted on top.
        if (popup && popup->isOpened() && (!top || popup->z() >= top->z()))
            top = popup;
    }
    return top;
}

void PopupLayer::setOpened(bool opened)
{
    if (std::exchange(_opened, opened) == opened)
        return;
    if (isComponentComplete())
        showOrHide();
    emit openedChanged();
}

void PopupLayer::dismiss()
{
    // By the time dismissed is emitted, the layer is hidden and openedChanged has gone out.
    close();
    emit dismissed();
}

void PopupLayer::componentComplete()
{
    QQuickItem::componentComplete();
    if (_opened)
        showOrHide();
}

void PopupLayer::showOrHide()
{
    QQuickItem* stage = Stage::instance().item();
    if (_opened) {
        // Joining the stage anew puts it over the pop-ups that are open already.
        setParentItem(nullptr);
        setParentItem(stage);
        FocusKeeper* keeper = FocusKeeper::of(*this);
        // Must come before forceActiveFocus(), while the focus still lies where the user left it.
        _focusBefore = keeper ? keeper->returnPointFor(*this) : nullptr;
        setVisible(true);
        forceActiveFocus(Qt::PopupFocusReason);
        return;
    }
    // Read before setFocus(false) clears it. If the focus has already moved elsewhere, it stays
    // there.
    const bool hadFocus = hasActiveFocus();
    setFocus(false);
    setVisible(false);
    if (FocusKeeper* keeper = hadFocus ? FocusKeeper::of(*this) : nullptr)
        keeper->giveBack(_focusBefore, this);
}

void PopupLayer::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    follow(event->point(0));
}

void PopupLayer::mouseReleaseEvent(QMouseEvent* event)
{
    follow(event->point(0));
}

void PopupLayer::touchEvent(QTouchEvent* event)
{
    event->accept();
    for (const QEventPoint& point : event->points())
        follow(point);
}

void PopupLayer::follow(const QEventPoint& point)
{
    // Without a frame, every point counts as outside.
    const bool outside = !_frame || !boundsHold(*_frame, point.scenePosition());
    // Both ends of the tap must lie outside: a drag from the frame to the outside doesn't close
    // it. The release clears the flag wherever it lands, so that no later one can use it.
    if (point.state() == QEventPoint::Pressed)
        _pressedOutside = outside;
    else if (point.state() == QEventPoint::Released && std::exchange(_pressedOutside, false) && outside &&
             _closesOnTapOutside)
        dismiss();
}
