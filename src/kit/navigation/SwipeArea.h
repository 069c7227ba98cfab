// Recognises a swipe to the right, by finger or mouse, anywhere over its children.
#pragma once

#include <QQuickItem>

class SwipeArea : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit SwipeArea(QQuickItem* parent = nullptr);

signals:
    void swipedRight();

protected:
    bool childMouseEventFilter(QQuickItem* item, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override { follow(event); }
    void mouseMoveEvent(QMouseEvent* event) override { follow(event); }
    void mouseReleaseEvent(QMouseEvent* event) override { follow(event); }

private:
    /// True when the event completed a swipe.
    bool follow(QPointerEvent* event);

    std::optional<QPointF> _start;
};
