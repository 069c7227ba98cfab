// The state of one street map: where it looks, its tiles and its markers. A screen owns it and a MapView
// shows it. Tiles load once that view has a size, and their requests end with the map.
#pragma once

#include "kit/ObjectListModel.h"
#include "kit/map/MapMarker.h"
#include "kit/map/TileLoader.h"
#include "kit/map/TransformationManager.h"

#include <optional>

class TiledMap : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the screen that shows the map")
    Q_PROPERTY(ObjectListModel* markerLayer READ markerLayer CONSTANT)

public:
    /// Tiles this far beyond the edges load too, so that a pan finds them ready.
    static constexpr double MARGIN = 256;
    static constexpr auto TAP_TIME = 100ms;
    /// How far the pointer may slip during a click.
    static constexpr double CLICK_SLOP = 4;

    enum class Contact { Finger, Pointer };

    TiledMap(QStringList urlTemplates, const MapTransformation& start, const MapLimits& limits);
    /// A view that outlives the map must drop its markers before they go.
    ~TiledMap() override { _markerLayer.clear(); }

    /// Ends the requests under way and starts no more. What has arrived can still be drawn.
    void stopLoading();

    [[nodiscard]] const Viewport& viewport() const { return _transformationManager.viewport(); }
    [[nodiscard]] ObjectListModel* markerLayer() { return &_markerLayer; }

    /// The marker belongs to the map, and lies on top of those added before it.
    MapMarker* addMarker(QPointF position, const QUrl& picture, QSizeF size);

    // For the view, in whose units all these points are.

    void resize(QSizeF size);
    void press(int id, QPointF point, Contact contact);
    void move(const TransformationManager::Touches& moved);
    void release(int id, QPointF point, bool overMap);
    void cancelTouches();
    void turnWheel(QPointF point, double steps);
    /// What there is to draw, bottom first.
    [[nodiscard]] QList<TilePatch> patches();

signals:
    /// A touch has begun on the marker. It may go on to pan the map.
    void markerPressed(MapMarker* marker);
    /// A touch has ended over the map (markers included) less than `TAP_TIME` after it began, however far it
    /// moved. A click that stays on its spot counts however long it lasts, since a button is slower than a
    /// finger. `viewport().toWorld(point)` is the place.
    void tapped(QPointF point);
    void viewportChanged();
    void tilesChanged();

private:
    struct FollowedTouch
    {
        int id;
        QDateTime began;
        /// Where the pointer went down, until it leaves that spot.
        std::optional<QPointF> restsAt;
    };

    void followViewport();

    TransformationManager _transformationManager;
    TileLoader _loader;
    ObjectListModel _markerLayer{this};
    std::optional<FollowedTouch> _followed;
    bool _loads = true;
};
