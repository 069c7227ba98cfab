// Puts a street map with tip markers on a screen, whose view shows it with `MapView { map: helper.map }`.
#pragma once

#include "kit/map/TiledMap.h"

#include <functional>

class MapHelper : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the screen that shows the map")
    Q_PROPERTY(TiledMap* map READ map NOTIFY mapChanged)

public:
    /// Zoom 16: a neighbourhood.
    static constexpr double START_SCALE = 0.25;

    /// Opens on `centre` (see `mercator::toWorld`) with north at the top.
    explicit MapHelper(QPointF centre, QObject* parent = nullptr);

    /// Null once disposed.
    [[nodiscard]] TiledMap* map() const { return _map; }

    /// The position is in world units.
    MapMarker* addMarkerAt(double x, double y, int category);
    /// Gives the marker the category's picture, and its text as the name until `setName` says otherwise.
    static void setCategory(MapMarker& marker, int category);

    [[nodiscard]] static QUrl markerPicture(int category);

    /// Lets go of the map and its markers and ends its requests. Safe from within the map's own signals.
    void dispose();

    /// Called as soon as a touch begins on a marker.
    std::function<void(MapMarker*)> onMarkerClick;

signals:
    void mapChanged();

private:
    TiledMap* _map;
};
