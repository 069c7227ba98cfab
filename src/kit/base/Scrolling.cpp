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

bool scrolling::scrollTo(QQuickItem& flickable, QPointF target)
{
    const auto at = [&](const char* property) { return number(flickable, property); };
    const auto limited = [](qreal wanted, qreal origin, qreal before, qreal room) {
        return std::clamp(wanted, origin - before, std::max(origin - before, origin + room));
    };
    target = {limited(target.x(), at("originX"), at("leftMargin"),
                      at("contentWidth") + at("rightMargin") - flickable.width()),
              limited(target.y(), at("originY"), at("topMargin"),
                      at("contentHeight") + at("bottomMargin") - flickable.height())};
    if (target == position(flickable))
        return false;
    flickable.setProperty("contentX", target.x());
    flickable.setProperty("contentY", target.y());
    QMetaObject::invokeMethod(&flickable, "movementEnded");
    return true;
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
