// A short notice above the footer and the keyboard. Touches pass through it.
import QtQuick
import Solk.Kit

RoundedBox {
    property alias text: label.text

    x: (Stage.width - width) / 2
    y: Stage.height - Math.max(120, Stage.keyboardOverlap + 24) - height
    width: label.width + 56
    height: label.height + 28
    radius: 28
    color: "#EB2E2A26"
    // A screen reader speaks a notification as it shows.
    Accessible.role: Accessible.Notification
    Accessible.name: label.text

    DialogText {
        id: label

        anchors.centerIn: parent
        width: Math.min(implicitWidth, Stage.width - 116)
        color: DialogLook.paper
        font.pixelSize: 21
        horizontalAlignment: Text.AlignHCenter
    }
}
