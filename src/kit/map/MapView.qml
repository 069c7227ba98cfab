// Shows a TiledMap: its tiles, and its markers above them. Blank while there is no map.
import QtQuick
import Solk.Kit

Rectangle {
    id: view

    property TiledMap map

    color: "#ebe7df"
    clip: true
    Accessible.role: Accessible.Graphic
    Accessible.name: "Map"

    MapSurface {
        anchors.fill: parent
        map: view.map
    }

    Repeater {
        model: view.map ? view.map.markerLayer : null

        // Touches fall through to the surface, so that one that begins on a marker can go on to pan.
        Image {
            id: marker

            required property MapMarker item

            x: item.rect.x
            y: item.rect.y
            width: item.rect.width
            height: item.rect.height
            source: item.picture
            Accessible.role: Accessible.Button
            Accessible.name: item.name
            Accessible.onPressAction: marker.item.pressed()
        }
    }
}
