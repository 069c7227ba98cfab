// Five stars, of which those up to the index `stars` are lit.
pragma ComponentBehavior: Bound
import QtQuick
import Solk.Kit

Item {
    id: row

    property int stars: 4
    // A touch sets `stars` to the star that it began on.
    property bool edit: false
    // Like `scale`, but the row's size follows, so that layouts leave the right room.
    property real zoom: 1
    // From one star's left edge to the next.
    property real padding
    property string unlitImage
    property size starSize
    readonly property int litCount: Math.max(0, Math.min(5, stars + 1))

    implicitWidth: (4 * padding + starSize.width) * zoom
    implicitHeight: starSize.height * zoom
    Accessible.role: Accessible.Indicator
    Accessible.name: litCount + " of 5 stars"

    Repeater {
        model: 5

        AtlasImage {
            id: star

            required property int index

            x: index * row.padding * row.zoom
            width: row.starSize.width * row.zoom
            height: row.height
            name: index < row.litCount ? "star_on" : row.unlitImage

            MouseArea {
                anchors.fill: parent
                visible: row.edit
                Accessible.role: Accessible.Button
                Accessible.name: "Star " + (star.index + 1)
                Accessible.onPressAction: row.stars = star.index
                onPositionChanged: row.stars = star.index
                onReleased: row.stars = star.index
            }
        }
    }
}
