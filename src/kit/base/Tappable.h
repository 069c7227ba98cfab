// The rule of every tappable picture, row and card: a touch that begins on it counts when it also ends on
// it, wherever it went in between. A scroller around it may take the touch over. Views use TapArea.
#pragma once

#include <QQuickItem>

class Tappable : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool pressed MEMBER _pressed NOTIFY pressedChanged)
    /// The stricter rule: a touch that has moved doesn't count.
    Q_PROPERTY(bool mustStayStill MEMBER _mustStayStill NOTIFY mustStayStillChanged)

public:
    explicit Tappable(QQuickItem* parent = nullptr);

signals:
    void touchBegan();
    /// Wherever the finger is then, unless a scroller has taken the touch over.
    void touchEnded();
    void tapped(QPointF position);
    void pressedChanged();
    void mustStayStillChanged();

protected:
    // Qt turns the first finger that lands on the item into mouse events, and drops the others.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Refusing it would lose the second of two quick taps in one place.
    void mouseDoubleClickEvent(QMouseEvent* event) override { event->accept(); }
    void mouseUngrabEvent() override { setPressed(false); }

private:
    void setPressed(bool pressed);

    QPointF _pressPosition;
    bool _pressed = false;
    bool _mustStayStill = false;
};
