/*
 * Moves Flickables, and the lists built on them, through properties and methods looked up by name.
 * A jump clamps its target to the range worked out from origin, content size and margins, writes
 * it, then emits movementEnded. Going to an end takes that same path unless the item has a list's
 * own positioning method, which is then repeated while the range shifts. Revealing an item walks
 * outwards through its parents, scrolling each one open to scrolling by hand.
 */
#include "kit/base/Scrolling.h"

namespace {

/// How often a list is asked for its end, which moves as it makes the rows there.
constexpr int GUESSES_AT_AN_END = 4;

qreal number(const QQuickItem& item, const char* property)
{
    return item.property(property).toReal();
}

/// How far to scroll so that [start, end] lies in [0, length], or fills it.
qreal overshoot(qreal start, qreal end, qreal length)
{
    // The bounds are the shifts that align the starts and the ends, and the shift nearest 0
    // between them wins. For 50 to 90 in a length of 60 they are 50 and 30, giving 30; for -10 to
    // 100 they are -10 and 40, giving 0.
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
    // Content shorter than the view would put the end before the start; taking the larger leaves
    // one position and keeps the bounds of std::clamp in order.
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

bool scrolling::scrollToEnd(QQuickItem& flickable, bool toLast)
{
    const auto end = [&] {
        const QRectF allowed = positions(flickable);
        return QPointF(position(flickable).x(), toLast ? allowed.bottom() : allowed.top());
    };
    const char* listMethod = toLast ? "positionViewAtEnd" : "positionViewAtBeginning";
    if (flickable.metaObject()->indexOfMethod(QByteArray(listMethod) + "()") < 0)
        return scrollTo(flickable, end());

    // A list guesses the length of the rows it hasn't made, and measures those at its end only as it shows
    // them. It goes there leaving out its margins.
    const QPointF start = position(flickable);
    // Each call to end() works the range out anew, so a jump that changed it leads to another try.
    for (int guess = 0; guess < GUESSES_AT_AN_END && position(flickable) != end(); ++guess) {
        QMetaObject::invokeMethod(&flickable, listMethod);
        flickable.setProperty("contentY", end().y());
    }
    if (position(flickable) == start)
        return false;
    QMetaObject::invokeMethod(&flickable, "movementEnded");
    return true;
}

void scrolling::pushAgainstEnd(QQuickItem& flickable)
{
    QMetaObject::invokeMethod(&flickable, "movementEnded");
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
        // Mapped again because the scroll has moved the item, then cut to what this view shows, so
        // the next one out reveals only that part.
        wanted = inner->mapRectToItem(outer, wanted) & QRectF(QPointF(), outer->size());
        inner = outer;
    }
}
