#include "kit/navigation/SwipeArea.h"

namespace {

constexpr qreal MIN_DISTANCE = 120;
/// How far the finger may stray up or down for each unit it moves across.
constexpr qreal MAX_SLOPE = 0.5;

/// A mouse dragged through a text selects it.
bool selectsText(const QQuickItem* item, const QPointerEvent* event)
{
    return item->inherits("QQuickTextInput") && !item->property("text").toString().isEmpty() &&
           event->deviceType() != QInputDevice::DeviceType::TouchScreen;
}

} // namespace

SwipeArea::SwipeArea(QQuickItem* parent) : QQuickItem(parent)
{
    setFiltersChildMouseEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
}

bool SwipeArea::childMouseEventFilter(QQuickItem* item, QEvent* event)
{
    if (!event->isPointerEvent() || event->type() == QEvent::Wheel)
        return false;
    auto* pointerEvent = static_cast<QPointerEvent*>(event);
    if (pointerEvent->pointCount() != 1 || selectsText(item, pointerEvent)) {
        _start.reset();
        return false;
    }
    return follow(pointerEvent);
}

bool SwipeArea::follow(QPointerEvent* event)
{
    const QEventPoint& point = event->point(0);
    const QPointF position = mapFromScene(point.scenePosition());
    if (event->isBeginEvent())
        _start = position;
    else if (event->isEndEvent())
        _start.reset();
    if (!_start)
        return false;

    const QPointF way = position - *_start;
    if (way.x() < MIN_DISTANCE || std::abs(way.y()) > way.x() * MAX_SLOPE)
        return false;
    _start.reset();
    // The control under the finger must not take the end of the swipe for a tap.
    event->setExclusiveGrabber(point, this);
    emit swipedRight();
    return true;
}
