/*
 * Holds a marker's place in world units and works out its rectangle in the view whenever asked,
 * from the viewport it refers to.
 */
#include "kit/map/MapMarker.h"

#include "kit/ShownText.h"

MapMarker::MapMarker(const Viewport& viewport, QPointF position, QUrl picture, QSizeF size)
    : _viewport(viewport), _position(position), _picture(std::move(picture)), _size(size)
{}

void MapMarker::setPosition(QPointF position)
{
    _position = position;
    emit rectChanged();
}

void MapMarker::setPicture(const QUrl& picture)
{
    _picture = picture;
    emit pictureChanged();
}

void MapMarker::setName(const QString& name)
{
    _name = ShownText::ofName(name);
    emit nameChanged();
}

QRectF MapMarker::rect() const
{
    // A picture of 40 by 50 whose place shows at (100, 200) has its top left at (80, 150).
    return {_viewport.toView(_position) - QPointF(_size.width() / 2, _size.height()), _size};
}
