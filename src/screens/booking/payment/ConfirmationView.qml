import QtQuick
import Solk.Booking
import Solk.Kit

PanelScreen {
    id: root

    required property ConfirmationScreen screen

    background: Rectangle { color: "white" }

    Column {
        x: 20
        y: Stage.height / 6
        width: root.width - 2 * x
        // Closer on a short stage, to keep the button in sight.
        spacing: Math.min(80, (root.height - y - logo.height - message.height - button.height) / 3)

        AtlasImage {
            id: logo

            anchors.horizontalCenter: parent.horizontalCenter
            name: "logo"
        }
        Label {
            id: message

            width: parent.width
            // Room for the longer message from the start, so that the button doesn't jump when it arrives.
            height: Math.max(implicitHeight, 90)
            text: root.screen.message
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        Button {
            id: button

            width: parent.width
            padding: 16
            styleName: "call-to-action-button"
            text: "CONTINUE"
            onClicked: root.screen.proceed()
        }
    }
}
