// Makes the wheel scroll a Flickable by even steps. Left to itself a Flickable takes the wheel's speed,
// and barely moves for a single notch.
#pragma once

#include <QQuickItem>

class WheelScroller : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* flickable READ flickable WRITE setFlickable NOTIFY flickableChanged)

public:
    using QObject::QObject;

    [[nodiscard]] QQuickItem* flickable() const { return _flickable; }
    void setFlickable(QQuickItem* flickable);

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void flickableChanged();

private:
    QPointer<QQuickItem> _flickable;
};
