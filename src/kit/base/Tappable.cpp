#include "kit/base/Tappable.h"

#include "kit/base/HitTest.h"

Tappable::Tappable(QQuickItem* parent) : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
}

void Tappable::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    emit touchBegan();
}

void Tappable::mouseReleaseEvent(QMouseEvent* event)
{
    if (!window() || !isEnabled() || !contains(event->position()))
        return;
    const QPointF end = mapToScene(event->position());
    const QQuickItem* hit = controlAt(*window(), end, DisabledControls::LetThrough);
    const bool onTouchMargin = !boundsHold(*this, end);
    if (onTouchMargin || hit == this || isAncestorOf(hit))
        emit tapped(event->position());
}
