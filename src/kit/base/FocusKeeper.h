// Where the keyboard focus goes back to when a pop-up gives it up, and whether a move of the focus may scroll
// the page to it. The focus belongs to the user: a tap, Tab, typing or a new screen moves it and brings a
// field into sight, while a pop-up that only gives it back leaves the page where the user left it. The window
// has one, and tells it what the user does.
#pragma once

#include <QPointer>
#include <QQuickItem>

class FocusKeeper : public QObject
{
    Q_OBJECT

public:
    /// The window owns it.
    explicit FocusKeeper(QQuickWindow& window);

    /// The keeper of the window that the item lies in, if the window has one.
    [[nodiscard]] static FocusKeeper* of(const QQuickItem& item);

    /// The item that has the focus, unless it lies in a foreign layer, whose items can't be touched: null
    /// then.
    [[nodiscard]] QQuickItem* focusItem() const;

    // What the user does, as the window hears of it.

    /// A finger or the mouse comes down at the point, on a control or on nothing that is worked.
    void pressing(QPointF scenePoint);
    /// A finger or the mouse goes up while `grabber` holds it: a scroller, say, that has taken the touch over
    /// from the control that it began on, which then was not tapped.
    void releasing(const QObject* grabber);
    /// A screen reader pressed the control, as a finger taps it.
    void pressedByReader(QQuickItem& control);
    /// A key reaches the window, before the focused item sees it.
    void keyPressed() { _tapped = nullptr; }
    /// The focused item took a key or the on-screen keyboard's input as text.
    void typed();
    /// The on-screen keyboard came, went or changed its size, and may cover the focused field now.
    void keyboardMoved() { reveal(); }

    // What the pop-ups ask.

    /// Where the focus is to come back to once `popup`, which is about to take it, has gone: the control
    /// whose tap opened it, when the user's last act was that tap, or else where the focus is now. Null when
    /// it lies nowhere that it could come back to.
    [[nodiscard]] QQuickItem* returnPointFor(const QQuickItem& popup) const;
    /// Gives the focus back to the item once `popup` has given it up, or the items that had it have gone,
    /// unless something else has taken it since, such as a new screen. The page doesn't move for it.
    void giveBack(QQuickItem* item, const QQuickItem* popup = nullptr);

private:
    [[nodiscard]] bool inForeignLayer() const;
    /// Where the focus falls when the item that had it goes: the window's root, or one of Qt's layers of
    /// pop-ups.
    [[nodiscard]] bool hasFallen() const;
    void giveBackNow(QQuickItem* item);
    void focusMoved();
    void reveal();

    QQuickWindow& _window;
    /// The control of the user's last act, when that was a tap on a control.
    QPointer<QQuickItem> _tapped;
    /// Where the focus came back to by itself, until it moves on or the user types there.
    QPointer<QQuickItem> _givenBack;
};
