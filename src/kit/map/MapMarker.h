// A picture that stands with its foot on a place of a map, upright and at its own size however the map moves.
#pragma once

#include "kit/map/Viewport.h"

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class MapMarker : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by TiledMap::addMarker")
    Q_PROPERTY(QRectF rect READ rect NOTIFY rectChanged)
    Q_PROPERTY(QUrl picture READ picture NOTIFY pictureChanged)
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)

public:
    MapMarker(const Viewport& viewport, QPointF position, QUrl picture, QSizeF size);

    /// In world units.
    [[nodiscard]] QPointF position() const { return _position; }
    void setPosition(QPointF position);

    [[nodiscard]] QUrl picture() const { return _picture; }
    void setPicture(const QUrl& picture);

    /// What a screen reader calls it.
    [[nodiscard]] QString name() const { return _name; }
    void setName(const QString& name);

    /// Where it is in the view.
    [[nodiscard]] QRectF rect() const;

signals:
    void pressed();
    void rectChanged();
    void pictureChanged();
    void nameChanged();

private:
    const Viewport& _viewport;
    QPointF _position;
    QUrl _picture;
    QSizeF _size;
    QString _name;
};
