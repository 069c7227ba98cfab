/*
 * Opens the screen's map, passes its changes on, and disposes of it with the screen.
 */
#include "screens/tips/MapScreen.h"

MapScreen::~MapScreen()
{
    if (_helper)
        _helper->dispose();
}

void MapScreen::onLeave()
{
    if (_helper)
        _helper->map()->stopLoading();
}

MapHelper& MapScreen::openMap(QPointF centre)
{
    // A second call would overwrite the pointer, and the destructor would then dispose of the
    // newer helper alone.
    Q_ASSERT(!_helper);
    _helper = new MapHelper(centre, this);
    connect(_helper, &MapHelper::mapChanged, this, &MapScreen::mapChanged);
    emit mapChanged();
    return *_helper;
}

MapMarker* MapScreen::addMarker(const TipTrapVO& tip)
{
    if (!mercator::isPosition(tip.latitude, tip.longitude))
        return nullptr;
    const QPointF place = mercator::toWorld(tip.latitude, tip.longitude);
    return _helper->addMarkerAt(place.x(), place.y(), tip.category);
}
