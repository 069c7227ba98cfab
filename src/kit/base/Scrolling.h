// Moves Flickables from C++, where Qt offers no class for them.
#pragma once

#include <QQuickItem>

namespace scrolling {

[[nodiscard]] bool scrollsByHand(const QQuickItem& item);
[[nodiscard]] QPointF position(const QQuickItem& flickable);
/// The positions that the content allows, from the start to the end in each direction.
[[nodiscard]] QRectF positions(const QQuickItem& flickable);

/// Jumps as near to `target` as the content allows, and reports the end of a movement as a finger's scroll
/// would. False, with no report, when that is where it was.
bool scrollTo(QQuickItem& flickable, QPointF target);

/// Scrolls as `scrollTo` does; where it can't move, reports the end of a movement all the same, since pushing
/// against the end is a scroll too: it is how one asks a list for more.
bool scrollOrPush(QQuickItem& flickable, QPointF target);

/// Scrolls every Flickable around the item just far enough to show it, with `margin` above and below.
void reveal(const QQuickItem& item, qreal margin = 0);

} // namespace scrolling
