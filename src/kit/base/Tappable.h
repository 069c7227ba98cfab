// The rule of every tappable picture, row and card: a touch that begins on it counts when it also ends on
// it, wherever it went in between. A scroller around it may take the touch over. Views use TapArea.
#pragma once

#include <QQuickItem>

class Tappable : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit Tappable(QQuickItem* parent = nullptr);

signals:
    void touchBegan();
    void tapped(QPointF position);

protected:
    // Qt turns the first finger that lands on the item into mouse events, and drops the others.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Refusing it would lose the second of two quick taps in one place.
    void mouseDoubleClickEvent(QMouseEvent* event) override { event->accept(); }
};
