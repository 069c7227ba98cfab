// A box of one colour with rounded corners, and an outline if it has a width. It is drawn once at the size in
// pixels at which it shows, so that its curves stay smooth and its pieces meet at any scale of the stage and
// under either renderer. Views use it in place of a Rectangle with a radius.
#pragma once

#include "kit/base/DrawnPictures.h"

#include <QColor>

class RoundedBox : public DrawnItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color MEMBER _color WRITE setColor NOTIFY lookChanged)
    /// Limited to half the shorter side, which makes a pill or a disc.
    Q_PROPERTY(qreal radius MEMBER _radius WRITE setRadius NOTIFY lookChanged)
    /// Drawn inside the box, over its edge.
    Q_PROPERTY(QColor outlineColor MEMBER _outlineColor WRITE setOutlineColor NOTIFY lookChanged)
    Q_PROPERTY(qreal outlineWidth MEMBER _outlineWidth WRITE setOutlineWidth NOTIFY lookChanged)

public:
    explicit RoundedBox(QQuickItem* parent = nullptr);

    void setColor(const QColor& color) { change(_color, color); }
    void setRadius(qreal radius) { change(_radius, radius); }
    void setOutlineColor(const QColor& color) { change(_outlineColor, color); }
    void setOutlineWidth(qreal width) { change(_outlineWidth, width); }

signals:
    void lookChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

private:
    template <typename T>
    void change(T& field, const T& value)
    {
        if (field == value)
            return;
        field = value;
        update();
        emit lookChanged();
    }
    void paint(QPainter& painter) const;

    QColor _color = Qt::white;
    qreal _radius = 0;
    QColor _outlineColor = Qt::black;
    qreal _outlineWidth = 0;
};
