/*
 * Builds a TiledMap within fixed limits, places markers whose picture and name follow from a tip
 * category, and passes presses on them to a callback. The map belongs to the helper until
 * dispose() gives it up.
 */
#include "components/map/MapHelper.h"

#include "model/tipstraps/TipCategories.h"
#include "platform/Platform.h"

namespace {

constexpr QSizeF MARKER_SIZE(64, 80);
constexpr double FURTHEST_LATITUDE = 85;

MapLimits limits()
{
    // Each zoom level doubles the scale, counted from 1 at zoom 18: 1/65536 is 2^-16, so zoom 2.
    return {
        .smallestScale = 1.0 / 65536, // zoom 2
        .largestScale = 1,            // zoom 18
        .centres = {mercator::toWorld(FURTHEST_LATITUDE, -180), mercator::toWorld(-FURTHEST_LATITUDE, 180)}};
}

QStringList urlTemplates()
{
    QStringList templates = Platform::settings().tileMirrors;
    for (QString& mirror : templates)
        mirror += "/tiles/1.0.0/osm/${z}/${x}/${y}.png";
    return templates;
}

} // namespace

MapHelper::MapHelper(QPointF centre, QObject* parent)
    : QObject(parent), _map(new TiledMap(urlTemplates(), {centre, START_SCALE}, limits()))
{
    _map->setParent(this);
    connect(_map, &TiledMap::markerPressed, this, [this](MapMarker* marker) {
        // Looked up at each press, so the callback may be set or replaced after construction.
        if (onMarkerClick)
            onMarkerClick(marker);
    });
}

// Needs the map, so call it only before dispose().
MapMarker* MapHelper::addMarkerAt(double x, double y, int category)
{
    MapMarker* marker = _map->addMarker({x, y}, markerPicture(category), MARKER_SIZE);
    setCategory(*marker, category);
    return marker;
}

void MapHelper::setCategory(MapMarker& marker, int category)
{
    const QString text = categoryOf(category).text;
    marker.setName(text.isEmpty() ? "Tip" : text);
    marker.setPicture(markerPicture(category));
}

QUrl MapHelper::markerPicture(int category)
{
    return QString("qrc:/solk/markers/marker_%1.png").arg(categoryOf(category).markerFrame);
}

void MapHelper::dispose()
{
    // _map is null before mapChanged goes out, so listeners that read map() let go of the old map,
    // and a second dispose() returns early.
    TiledMap* map = std::exchange(_map, nullptr);
    if (!map)
        return;
    emit mapChanged();
    map->stopLoading();
    // Deferred because one of the map's own signals may still be running.
    map->deleteLater();
}
