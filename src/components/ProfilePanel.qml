// The panel of a profile's reviews or tips: a column of rows on a background as wide as its parent.
import QtQuick
import Solk.Kit

Item {
    id: panel

    default property alias rows: column.data
    property alias spacing: column.spacing

    implicitWidth: parent?.width ?? 0
    implicitHeight: column.height > 0 ? column.height + 2 * column.y : 0

    AtlasImage {
        anchors.fill: parent
        name: "background-popup-skin"
        grid: Qt.rect(8, 8, 16, 16)
    }
    Column {
        id: column

        x: 6
        y: 16
        width: panel.width - 2 * x
        spacing: 50
    }
}
