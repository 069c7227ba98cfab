// The keys that scroll a screen, where on a phone a finger or a screen reader's swipe would: Page Up and Page
// Down by about a view, Ctrl+Home and Ctrl+End to an end, wherever the keyboard's focus is.
#pragma once

class QKeyEvent;
class QQuickItem;

namespace keyScrolling {

/// A key that scrolls, which a focused field of one line would otherwise take for its cursor.
[[nodiscard]] bool scrolls(const QKeyEvent& key);

/// Scrolls for such a key, inside `region` only: the innermost scrolling area around the focus, else the
/// largest one that a finger could reach. One that can't move that way passes the key to the area around it,
/// as the wheel does. False for any other key, and where the key is the focused editor's: an editor of
/// several lines keeps Ctrl+Home and Ctrl+End.
bool scroll(const QKeyEvent& key, QQuickItem* focus, QQuickItem& region);

} // namespace keyScrolling
