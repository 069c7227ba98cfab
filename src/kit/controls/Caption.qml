// A label on a dark plate, for captions over photos. It takes no touches.
import QtQuick
import Solk.Kit

Item {
    id: caption

    property alias text: label.text
    property alias styleName: label.styleName
    // A longer text is cut short.
    property real maximumWidth: Stage.width

    visible: text !== ""
    implicitWidth: Math.min(Math.ceil(label.implicitWidth) + 2 * label.x, maximumWidth)
    implicitHeight: label.implicitHeight + 2 * label.y

    AtlasImage {
        anchors.fill: parent
        name: "background-black"
        opacity: 0.5
    }
    Label {
        id: label

        x: 10
        y: 5
        width: caption.width - 2 * x
        elide: Text.ElideRight
    }
}
