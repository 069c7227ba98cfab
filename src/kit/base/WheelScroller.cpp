/*
 * Filters the wheel events of one Flickable and scrolls it directly. Each event becomes a distance
 * in stage units, and one that moves nothing is left unaccepted.
 */
#include "kit/base/WheelScroller.h"

#include "kit/Stage.h"
#include "kit/base/Scrolling.h"

namespace {

constexpr qreal UNITS_PER_NOTCH = 88;

} // namespace

void WheelScroller::setFlickable(QQuickItem* flickable)
{
    if (_flickable)
        _flickable->removeEventFilter(this);
    _flickable = flickable;
    if (_flickable)
        _flickable->installEventFilter(this);
    emit flickableChanged();
}

bool WheelScroller::eventFilter(QObject* /*watched*/, QEvent* event)
{
    if (event->type() != QEvent::Wheel || !scrolling::scrollsByHand(*_flickable))
        return false;
    const auto* wheel = static_cast<QWheelEvent*>(event);
    // A notch is 120 angle units, so a wheel that reports 60 scrolls by 44. Pixel deltas come in
    // window pixels and are divided by the stage's scale.
    QPointF distance =
        wheel->pixelDelta().isNull()
            ? QPointF(wheel->angleDelta()) * UNITS_PER_NOTCH / int(QWheelEvent::DefaultDeltasPerStep)
            : QPointF(wheel->pixelDelta()) / Stage::instance().scale();
    const bool onlySideways = _flickable->property("contentHeight").toReal() <= _flickable->height();
    if (onlySideways && distance.x() == 0)
        distance = distance.transposed();

    const bool moved = scrolling::scrollTo(*_flickable, scrolling::position(*_flickable) - distance);
    if (!moved)
        scrolling::pushAgainstEnd(*_flickable);
    // An ignored event goes on to the scroller around this one.
    event->setAccepted(moved);
    // Keeps the event from the Flickable's own wheel handling, even when it is left unaccepted.
    return true;
}
