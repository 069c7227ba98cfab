/*
 * Joins the transformation, the loader and the markers of one map. Input changes the viewport
 * first; followViewport() then asks for the tiles around it and tells the view and the markers.
 * Beside that, one touch at a time is followed to tell a tap from a drag.
 */
#include "kit/map/TiledMap.h"

#include "platform/Platform.h"

#include <QLineF>

TiledMap::TiledMap(QStringList urlTemplates, const MapTransformation& start, const MapLimits& limits)
    : _transformationManager(start, limits), _loader(std::move(urlTemplates))
{
    connect(&_loader, &TileLoader::changed, this, &TiledMap::tilesChanged);
}

void TiledMap::stopLoading()
{
    _loads = false;
    _loader.want({});
}

MapMarker* TiledMap::addMarker(QPointF position, const QUrl& picture, QSizeF size)
{
    // The marker keeps a reference to this map's viewport, so it must not outlive the map.
    auto* marker = new MapMarker(viewport(), position, picture, size);
    connect(this, &TiledMap::viewportChanged, marker, &MapMarker::rectChanged);
    connect(marker, &MapMarker::pressed, this, [this, marker] { emit markerPressed(marker); });
    _markerLayer.append(marker);
    return marker;
}

void TiledMap::resize(QSizeF size)
{
    if (size == viewport().size)
        return;
    _transformationManager.resize(size);
    followViewport();
}

void TiledMap::press(int id, QPointF point, Contact contact)
{
    _transformationManager.press(id, point);
    // Further fingers don't replace the one being followed, and their release is no tap.
    if (!_followed)
        _followed = {id, Platform::clock().now(),
                     contact == Contact::Pointer ? std::optional(point) : std::nullopt};

    // From the last added to the first, so that the topmost marker under the point gets the press,
    // and no other does.
    for (int index = _markerLayer.count() - 1; index >= 0; --index) {
        if (auto* marker = _markerLayer.at<MapMarker>(index); marker->rect().contains(point)) {
            emit marker->pressed();
            return;
        }
    }
}

void TiledMap::move(const TransformationManager::Touches& moved)
{
    // A slip of (2, 3) is about 3.6 and still a click; (3, 3) is about 4.2 and ends the rest for
    // good, even if the pointer returns.
    if (_followed && _followed->restsAt && moved.contains(_followed->id) &&
        QLineF(*_followed->restsAt, moved[_followed->id]).length() > CLICK_SLOP)
        _followed->restsAt.reset();
    _transformationManager.move(moved);
    followViewport();
}

void TiledMap::release(int id, QPointF point, bool overMap)
{
    _transformationManager.release(id);
    if (!_followed || _followed->id != id)
        return;
    // After 150 ms a finger no longer taps, but a pointer still at rest does.
    const bool isTap = _followed->restsAt || Platform::clock().now() - _followed->began < TAP_TIME;
    // Cleared before the signal, since its receiver may take the map away; nothing here is touched
    // after it.
    _followed.reset();
    if (overMap && isTap)
        emit tapped(point);
}

void TiledMap::cancelTouches()
{
    _transformationManager.releaseAll();
    _followed.reset();
}

void TiledMap::turnWheel(QPointF point, double steps)
{
    _transformationManager.turnWheel(point, steps);
    followViewport();
}

QList<TilePatch> TiledMap::patches()
{
    QList<TilePatch> patches;
    for (const TileId tile : viewport().tiles())
        patches << _loader.cover(tile);
    return patches;
}

void TiledMap::followViewport()
{
    // The tiles come nearest to the centre first, and the loader requests them in that order.
    if (_loads)
        _loader.want(viewport().tiles(MARGIN));
    emit viewportChanged();
}
