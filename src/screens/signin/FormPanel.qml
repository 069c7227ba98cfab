// A rounded grey panel around a column of form controls.
import QtQuick
import Solk.Kit

AtlasImage {
    id: root

    default property alias controls: column.data

    width: parent.width
    height: column.height + 2 * column.y
    name: "background-gray-rounded"
    grid: Qt.rect(8, 8, 16, 16)

    Column {
        id: column

        x: 20
        y: 20
        width: root.width - 2 * x
        spacing: 16
    }
}
