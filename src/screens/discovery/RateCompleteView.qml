// The thank-you page after a review.
import QtQuick
import Solk.Discovery
import Solk.Kit

PanelScreen {
    id: root

    required property RateComplete screen

    background: Rectangle { color: "white" }

    Column {
        y: 80
        width: root.width
        spacing: 50

        AtlasImage {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "logo"
        }
        Label {
            x: 20
            width: parent.width - 2 * x
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: "Rating completed with success. Thank you!"
        }
        Button {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 220
            padding: 16
            text: "Back"
            onClicked: root.screen.onDiscover()
        }
    }
}
