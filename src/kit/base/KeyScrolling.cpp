#include "kit/base/KeyScrolling.h"

#include "kit/base/Scrolling.h"
#include "kit/base/StageAccessibility.h"

#include <QKeyEvent>
#include <QQuickItem>

#include <optional>

namespace {

/// How much of the view a page keeps in sight, about a line, so that the reader doesn't lose their place.
constexpr qreal PAGE_OVERLAP = 40;

enum class Move { PageUp, PageDown, ToStart, ToEnd };

std::optional<Move> moveOf(const QKeyEvent& key)
{
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::NoModifier && key.key() == Qt::Key_PageUp)
        return Move::PageUp;
    if (modifiers == Qt::NoModifier && key.key() == Qt::Key_PageDown)
        return Move::PageDown;
    if (modifiers == Qt::ControlModifier && key.key() == Qt::Key_Home)
        return Move::ToStart;
    if (modifiers == Qt::ControlModifier && key.key() == Qt::Key_End)
        return Move::ToEnd;
    return std::nullopt;
}

/// A scrolling area that a finger could move up or down where it is now.
bool pages(const QQuickItem& item)
{
    return scrolling::scrollsByHand(item) && scrolling::positions(item).height() > 0 &&
           stageAccessibility::isReachable(item);
}

/// Whether the area moved; one that can't is pushed against its end.
bool moveOrPush(QQuickItem& flickable, Move move)
{
    const qreal page = std::max(flickable.height() - PAGE_OVERLAP, flickable.height() / 2);
    const QPointF now = scrolling::position(flickable);
    bool moved = false;
    switch (move) {
    case Move::PageUp:
    case Move::PageDown:
        moved = scrolling::scrollTo(flickable, now + QPointF(0, move == Move::PageUp ? -page : page));
        break;
    case Move::ToStart:
    case Move::ToEnd:
        moved = scrolling::scrollToEnd(flickable, move == Move::ToEnd);
        break;
    }
    if (!moved)
        scrolling::pushAgainstEnd(flickable);
    return moved;
}

QQuickItem* areaAround(QQuickItem* item, const QQuickItem& region)
{
    for (; item && item != &region; item = item->parentItem()) {
        if (pages(*item))
            return item;
    }
    return nullptr;
}

/// The one that shows the most of itself: the screen's main scrolling area, rather than a box on it.
void findLargestArea(const QQuickItem& within, QQuickItem*& largest, qint64& largestSize)
{
    for (QQuickItem* child : within.childItems()) {
        if (!child->isVisible())
            continue;
        if (pages(*child)) {
            const QRect shown = stageAccessibility::screenBox(*child);
            if (const qint64 size = qint64(shown.width()) * shown.height(); size > largestSize) {
                largest = child;
                largestSize = size;
            }
        }
        findLargestArea(*child, largest, largestSize);
    }
}

} // namespace

bool keyScrolling::scrolls(const QKeyEvent& key)
{
    return moveOf(key).has_value();
}

bool keyScrolling::scroll(const QKeyEvent& key, QQuickItem* focus, QQuickItem& region)
{
    const std::optional<Move> move = moveOf(key);
    if (!move)
        return false;
    const bool toAnEnd = *move == Move::ToStart || *move == Move::ToEnd;
    if (focus && !region.isAncestorOf(focus))
        focus = nullptr;
    // Such an editor has lines of its own to go to the first and last of.
    if (toAnEnd && focus && focus->inherits("QQuickTextEdit"))
        return false;

    QQuickItem* area = nullptr;
    {
        const stageAccessibility::CoverSnapshot snapshot;
        area = areaAround(focus, region);
        qint64 largestSize = 0;
        if (!area)
            findLargestArea(region, area, largestSize);
    }
    for (; area && area != &region; area = area->parentItem()) {
        if (pages(*area) && moveOrPush(*area, *move))
            break;
    }
    return true;
}
