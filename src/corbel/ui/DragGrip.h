// An area that keeps a drag to itself: the screen around it doesn't scroll, however crooked the drag.
#pragma once

#include <QQuickItem>
#include <QQuickWindow>

class DragGrip : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit DragGrip(QQuickItem* parent = nullptr) : QQuickItem(parent)
    {
        setAcceptedMouseButtons(Qt::LeftButton);
        setKeepMouseGrab(true);
        setKeepTouchGrab(true);
    }

signals:
    void dragged(qreal stageX);

protected:
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    // Qt stops following a finger whose double tap is ignored, which would lose a drag that follows a tap.
    void mouseDoubleClickEvent(QMouseEvent* event) override { event->accept(); }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        emit dragged(mapToItem(window()->contentItem(), event->position()).x());
    }
};
