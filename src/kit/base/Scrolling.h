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

/// Jumps to the start or the end of the content, down the page, as `scrollTo` does.
bool scrollToEnd(QQuickItem& flickable, bool toLast);

/// Reports the end of a movement that couldn't move: pushing against the end is a scroll too, and it is how
/// one asks a list for more.
void pushAgainstEnd(QQuickItem& flickable);

/// Scrolls every Flickable around the item just far enough to show it, with `margin` above and below.
void reveal(const QQuickItem& item, qreal margin = 0);

} // namespace scrolling
