// A containment mask that lets a small control react on a larger area, except where a neighbour lies.
#pragma once

#include <QObject>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

class TouchMargin : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /// The least size of the area, which is centred on the control.
    Q_PROPERTY(QSizeF size MEMBER _size NOTIFY sizeChanged)

public:
    using QObject::QObject;

    /// The control is this object's parent, and `point` is in its coordinates.
    Q_INVOKABLE bool contains(const QPointF& point) const;

signals:
    void sizeChanged();

private:
    QSizeF _size;
};
