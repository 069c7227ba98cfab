// What assistive technology sees of the stage's items: Qt's own description of each, with its box in window
// pixels. Qt measures an item's size without the stage's stretch, so a screen reader's focus box, and a
// click at a control's centre, would miss it at any window size but the stage's own.
#pragma once

class QQuickItem;
class QRect;

namespace stageAccessibility {

struct CoverMemo;

/// While one lives, what covers what is worked out once for each item: for a look at many nodes at a time, in
/// which nothing moves.
class CoverSnapshot
{
public:
    CoverSnapshot();
    ~CoverSnapshot();
    CoverSnapshot(const CoverSnapshot&) = delete;
    CoverSnapshot& operator=(const CoverSnapshot&) = delete;

private:
    CoverMemo* _memo = nullptr;
};

/// Puts the stage's description in front of those of the modules loaded so far; call it again after loading
/// more, before their items are made.
void install();

/// Where the keyboard focus goes when a screen arrives, so that a screen reader reads the new screen: the
/// first heading, text or control past its header, as a reader reads it, that is not a field to type in
/// (which would open a phone's keyboard), or else the first control of its header. Null when nothing of it
/// shows.
[[nodiscard]] QQuickItem* landingIn(QQuickItem& view);

/// The item's box on the screen, in the pixels that the window is drawn in, less what a clipping area above
/// it cuts away; empty while it isn't shown.
[[nodiscard]] QRect screenBox(const QQuickItem& item);

/// Whether a screen reader works the item as a control, such as a button, a row or a field, which the focus
/// can come back to.
[[nodiscard]] bool isControl(const QQuickItem& item);

/// Whether a finger could touch the item where it is now: it shows, and no pop-up or cover lies over it.
[[nodiscard]] bool isReachable(const QQuickItem& item);

} // namespace stageAccessibility
