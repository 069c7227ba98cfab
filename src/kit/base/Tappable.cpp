/*
 * Turns mouse events into taps. The press stores where it began, a move may void it under the
 * stricter rule, and the release decides, emitting tapped only after touchEnded.
 */
#include "kit/base/Tappable.h"

#include "kit/base/HitTest.h"

namespace {

/// How far a resting finger trembles.
constexpr qreal TREMOR = 3;

} // namespace

Tappable::Tappable(QQuickItem* parent) : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
}

void Tappable::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    _pressPosition = event->position();
    setPressed(true);
    emit touchBegan();
}

void Tappable::mouseMoveEvent(QMouseEvent* event)
{
    if (_mustStayStill && QLineF(_pressPosition, event->position()).length() > TREMOR)
        setPressed(false);
}

void Tappable::mouseReleaseEvent(QMouseEvent* event)
{
    // Must be read before setPressed(false) wipes out whether the touch still counted.
    const bool isCancelled = _mustStayStill && !_pressed;
    setPressed(false);
    if (isEnabled())
        emit touchEnded();
    // A receiver of touchEnded may have disabled the item or taken it out of its window, so both
    // are checked again.
    if (isCancelled || !window() || !isEnabled() || !contains(event->position()))
        return;
    const QPointF end = mapToScene(event->position());
    const QQuickItem* hit = controlAt(*window(), end, DisabledControls::LetThrough);
    const bool onTouchMargin = !boundsHold(*this, end);
    if (onTouchMargin || hit == this || isAncestorOf(hit))
        emit tapped(event->position());
}

void Tappable::setPressed(bool pressed)
{
    if (std::exchange(_pressed, pressed) != pressed)
        emit pressedChanged();
}
