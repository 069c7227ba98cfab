/*
 * Draws a map in two stages and passes input on to it. A change of map, viewport, tiles or size
 * schedules a polish, which gives the map its size and copies out the viewport and patches;
 * updatePaintNode() then draws from those copies alone. Touch and mouse events share one path,
 * follow(), which moves first and then presses or releases.
 */
#include "kit/map/MapSurface.h"

#include "kit/map/TileNode.h"

MapSurface::MapSurface(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    setAcceptTouchEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    // A scroller around the map would otherwise take over every drag.
    setKeepTouchGrab(true);
    setKeepMouseGrab(true);
}

void MapSurface::setMap(TiledMap* map)
{
    if (_map)
        _map->disconnect(this);
    _map = map;
    if (map) {
        connect(map, &TiledMap::viewportChanged, this, &QQuickItem::polish);
        connect(map, &TiledMap::tilesChanged, this, &QQuickItem::polish);
    }
    polish();
    emit mapChanged();
}

void MapSurface::geometryChange(const QRectF& geometry, const QRectF& before)
{
    QQuickItem::geometryChange(geometry, before);
    // Not at once: no tiles should load for the sizes that a layout passes through.
    if (geometry.size() != before.size())
        polish();
}

void MapSurface::updatePolish()
{
    _patches.clear();
    if (_map) {
        // The size comes first, since the viewport and the patches depend on it. A new size emits
        // viewportChanged and so schedules one more polish, which finds the size unchanged and
        // ends there.
        _map->resize(size());
        _viewport = _map->viewport();
        _patches = _map->patches();
    }
    update();
}

QSGNode* MapSurface::updatePaintNode(QSGNode* previous, UpdatePaintNodeData* /*data*/)
{
    // The node of the last frame comes back here and is filled anew; only the first frame has
    // none.
    auto* node = previous ? static_cast<TileNode*>(previous) : new TileNode;
    node->show(_patches, _viewport, *window());
    return node;
}

void MapSurface::wheelEvent(QWheelEvent* event)
{
    // Fine wheels send parts of a step: a delta of 30 out of the usual 120 is a quarter.
    if (_map)
        _map->turnWheel(event->position(),
                        double(event->angleDelta().y()) / int(QWheelEvent::DefaultDeltasPerStep));
}

void MapSurface::follow(QPointerEvent* event)
{
    if (event->type() == QEvent::TouchCancel)
        return cancelTouches();

    TransformationManager::Touches touches;
    for (const QEventPoint& point : event->points())
        touches.insert(point.id(), point.position());
    // Before any release, so that the last stretch of a drag still counts. Points not yet pressed
    // have no effect on the viewport.
    if (_map)
        _map->move(touches);

    const auto contact = event->isSinglePointEvent() ? TiledMap::Contact::Pointer : TiledMap::Contact::Finger;
    for (const QEventPoint& point : event->points()) {
        // A press or a tap may lead to another screen, and take the map away.
        if (!_map)
            return;
        if (point.state() == QEventPoint::Pressed)
            _map->press(point.id(), point.position(), contact);
        else if (point.state() == QEventPoint::Released)
            _map->release(point.id(), point.position(), showsAt(point.position()));
    }
}

void MapSurface::cancelTouches()
{
    if (_map)
        _map->cancelTouches();
}

bool MapSurface::showsAt(QPointF point) const
{
    // A finger keeps its grab outside the item, so it may lift where a clipping ancestor hides the
    // map. Such a release is no tap.
    for (const QQuickItem* outer = parentItem(); outer; outer = outer->parentItem()) {
        if (outer->clip() && !outer->contains(mapToItem(outer, point)))
            return false;
    }
    return contains(point);
}
