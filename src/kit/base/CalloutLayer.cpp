/*
 * Places a pop-up's frame and arrow beside an origin item. A new wish, opening, closing or a
 * change of height asks for a polish, which measures the room on the four sides of the origin,
 * picks one, fits the frame into it and sets the arrow on the frame's edge. One signal then
 * announces all the results, which are in this layer's coordinates.
 */
#include "kit/base/CalloutLayer.h"

#include "kit/Stage.h"
#include "theme/SOLKTheme.h"

namespace {

constexpr qreal EDGE = SOLKTheme::smallGutterSize;
/// The arrow covers the frame's outline, so that the two read as one shape.
constexpr qreal ARROW_OVERLAP = 2;

/// A side of the origin that the callout can be on.
struct Side
{
    QString arrowImage;
    QSizeF arrow;
    Qt::Edge arrowEdge;
    QRectF room;
};

// The edge is the frame's, so the callout lies the other way: with the arrow on its top edge, it
// is below the origin. If the origin ends at 100 and the arrow is 20 high, the room starts at 120.
Side side(const QString& arrowName, Qt::Edge arrowEdge, const QRectF& origin, QRectF room)
{
    const QString image = "callout-arrow-" + arrowName + "-skin";
    const QSizeF arrow = SOLKTheme::getInstance().getTexture(image).value_or(AtlasRegion{}).size;
    switch (arrowEdge) {
    case Qt::TopEdge:
        room.setTop(std::max(room.top(), origin.bottom() + arrow.height()));
        break;
    case Qt::BottomEdge:
        room.setBottom(std::min(room.bottom(), origin.top() - arrow.height()));
        break;
    case Qt::LeftEdge:
        room.setLeft(std::max(room.left(), origin.right() + arrow.width()));
        break;
    case Qt::RightEdge:
        room.setRight(std::min(room.right(), origin.left() - arrow.width()));
        break;
    }
    return {image, arrow, arrowEdge, room};
}

/// A rectangle of that size in `bounds`, with its middle as near to `point` as can be.
QRectF nearest(QSizeF size, QPointF point, const QRectF& bounds)
{
    // A length that doesn't fit starts at `low`. With a middle of 190 and a length of 80 between
    // 10 and 200, a start of 150 would overrun, so it becomes 120.
    const auto start = [](qreal middle, qreal length, qreal low, qreal high) {
        return std::max(low, std::min(middle - length / 2, high - length));
    };
    return {{start(point.x(), size.width(), bounds.left(), bounds.right()),
             start(point.y(), size.height(), bounds.top(), bounds.bottom())},
            size};
}

QPointF placeArrow(const Side& side, const QRectF& frame, QPointF target)
{
    // Only the position along the edge is kept from this, as the switch sets the other one. The
    // inset holds the arrow off the frame's corners.
    QRectF arrow = nearest(side.arrow, target, frame.adjusted(EDGE, EDGE, -EDGE, -EDGE));
    switch (side.arrowEdge) {
    case Qt::TopEdge:
        arrow.moveBottom(frame.top() + ARROW_OVERLAP);
        break;
    case Qt::BottomEdge:
        arrow.moveTop(frame.bottom() - ARROW_OVERLAP);
        break;
    case Qt::LeftEdge:
        arrow.moveRight(frame.left() + ARROW_OVERLAP);
        break;
    case Qt::RightEdge:
        arrow.moveLeft(frame.right() - ARROW_OVERLAP);
        break;
    }
    return arrow.topLeft();
}

} // namespace

CalloutLayer::CalloutLayer(QQuickItem* parent) : PopupLayer(parent)
{
    connect(this, &CalloutLayer::wishChanged, this, &QQuickItem::polish);
    connect(this, &PopupLayer::openedChanged, this, &QQuickItem::polish);
    connect(this, &QQuickItem::heightChanged, this, &QQuickItem::polish);
}

qreal CalloutLayer::maximumWidth() const
{
    return Stage::WIDTH - 2 * EDGE;
}

void CalloutLayer::updatePolish()
{
    if (!isOpened() || !_origin)
        return;
    const QRectF origin = _origin->mapRectToItem(this, QRectF(QPointF(), _origin->size()));
    const QRectF bounds = boundingRect().adjusted(EDGE, EDGE, -EDGE, -EDGE);
    const QSizeF wanted = _wantedSize.boundedTo(bounds.size());

    const std::array sides{
        side("top", Qt::TopEdge, origin, bounds), side("bottom", Qt::BottomEdge, origin, bounds),
        side("left", Qt::LeftEdge, origin, bounds), side("right", Qt::RightEdge, origin, bounds)};
    // The first side on which all of it shows, or else the one on which most of it does.
    const Side& best = *std::ranges::max_element(sides, {}, [&](const Side& candidate) {
        const QSizeF shown = wanted.boundedTo(candidate.room.size());
        // A side that is too narrow counts for nothing, however high it is. Of equal sides the
        // first in the list wins.
        return shown.width() < wanted.width() ? 0 : shown.height();
    });

    // The origin's middle lies outside the room, so the frame ends up against the side where the
    // arrow goes.
    _frameRect = nearest(wanted.boundedTo(best.room.size()), origin.center(), best.room);
    _arrowImage = best.arrowImage;
    _arrowPosition = placeArrow(best, _frameRect, origin.center());
    emit placed();
}
