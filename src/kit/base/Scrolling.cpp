#include "kit/base/Scrolling.h"

namespace {

qreal number(const QQuickItem& item, const char* property)
{
    return item.property(property).toReal();
}

/// How far to scroll so that [start, end] lies in [0, length], or fills it.
qreal overshoot(qreal start, qreal end, qreal length)
{
    return std::clamp(0.0, std::min(start, end - length), std::max(start, end - length));
}

} // namespace

bool scrolling::scrollsByHand(const QQuickItem& item)
{
    return item.inherits("QQuickFlickable") && item.property("interactive").toBool();
}

QPointF scrolling::position(const QQuickItem& flickable)
{
    return {number(flickable, "contentX"), number(flickable, "contentY")};
}

QRectF scrolling::positions(const QQuickItem& flickable)
{
    const auto at = [&](const char* property) { return number(flickable, property); };
    const QPointF start(at("originX") - at("leftMargin"), at("originY") - at("topMargin"));
    const QPointF end(at("originX") + at("contentWidth") + at("rightMargin") - flickable.width(),
                      at("originY") + at("contentHeight") + at("bottomMargin") - flickable.height());
    return {start, QPointF(std::max(start.x(), end.x()), std::max(start.y(), end.y()))};
}

bool scrolling::scrollTo(QQuickItem& flickable, QPointF target)
{
    const QRectF allowed = positions(flickable);
    target = {std::clamp(target.x(), allowed.left(), allowed.right()),
              std::clamp(target.y(), allowed.top(), allowed.bottom())};
    if (target == position(flickable))
        return false;
    flickable.setProperty("contentX", target.x());
    flickable.setProperty("contentY", target.y());
    QMetaObject::invokeMethod(&flickable, "movementEnded");
    return true;
}

bool scrolling::scrollOrPush(QQuickItem& flickable, QPointF target)
{
    const bool moved = scrollTo(flickable, target);
    if (!moved)
        QMetaObject::invokeMethod(&flickable, "movementEnded");
    return moved;
}

void scrolling::reveal(const QQuickItem& item, qreal margin)
{
    const QQuickItem* inner = &item;
    QRectF wanted(QPointF(), item.size());
    for (QQuickItem* outer = item.parentItem(); outer; outer = outer->parentItem()) {
        if (!scrollsByHand(*outer))
            continue;
        const QRectF rect = inner->mapRectToItem(outer, wanted).adjusted(0, -margin, 0, margin);
        const QPointF distance(overshoot(rect.left(), rect.right(), outer->width()),
                               overshoot(rect.top(), rect.bottom(), outer->height()));
        if (!distance.isNull())
            scrollTo(*outer, position(*outer) + distance);
        wanted = inner->mapRectToItem(outer, wanted) & QRectF(QPointF(), outer->size());
        inner = outer;
    }
}
