#include "kit/base/TouchMargin.h"

#include "kit/base/HitTest.h"

bool TouchMargin::contains(const QPointF& point) const
{
    const auto* control = static_cast<QQuickItem*>(parent());
    const QRectF face(QPointF(), control->size());
    if (face.contains(point))
        return true;

    QRectF area(QPointF(), face.size().expandedTo(_size));
    area.moveCenter(face.center());
    if (face.isEmpty() || !area.contains(point) || !control->window())
        return false;

    // What lies behind the control, such as its card or its scroller, is no neighbour.
    const QQuickItem* other =
        controlAt(*control->window(), control->mapToScene(point), DisabledControls::Count);
    return !other || other->isAncestorOf(control) || boundsHold(*other, control->mapToScene(face.center()));
}
