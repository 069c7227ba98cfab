// A line of a profile: a caption or an icon, and beside it the children, which take the parent's width.
import QtQuick
import Solk.Kit

Item {
    id: line

    property alias caption: label.text
    property alias icon: image.name
    // Where the value begins, so that the values of several lines stand in a column.
    property real captionWidth: label.implicitWidth + image.width + 10
    default property alias value: slot.data

    width: parent?.width ?? 0
    implicitHeight: Math.max(label.height, slot.height)

    AtlasImage {
        id: image

        anchors.verticalCenter: parent.verticalCenter
    }
    Label {
        id: label

        anchors.verticalCenter: parent.verticalCenter
        styleName: "panel_label"
    }
    Column {
        id: slot

        x: line.captionWidth
        width: line.width - x
        anchors.verticalCenter: parent.verticalCenter
    }
}
