// A rounded card in the middle of the dimmed stage. Its content is a column.
import QtQuick
import Solk.Kit

Rectangle {
    id: scrim

    default property alias content: column.data
    property real cardWidth: 420
    property real padding: 28
    property alias spacing: column.spacing
    readonly property real contentWidth: cardWidth - 2 * padding

    anchors.fill: parent
    color: "#7329241E"

    RoundedBox {
        anchors.centerIn: parent
        width: scrim.cardWidth
        height: column.height + 2 * scrim.padding
        radius: 28
        color: DialogLook.paper

        Column {
            id: column

            x: scrim.padding
            y: scrim.padding
            width: scrim.contentWidth
        }
    }
}
