import QtQuick
import Solk.Kit
import Solk.Messaging
import Solk.Screens

BaseScreenView {
    id: root

    required property MessagesBoardScreen screen

    base: screen

    Column {
        width: parent.width
        visible: root.screen.isEmpty
        topPadding: 60
        spacing: 30

        AtlasImage {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "logo"
        }
        Label {
            width: parent.width
            styleName: "messageNothing"
            text: "Go ahead and send your first message !"
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
        Button {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 260
            styleName: "call-to-action-button"
            text: "Discover"
            onClicked: root.screen.discover()
        }
    }
    Repeater {
        model: root.screen.rows

        ChatItemView { width: parent?.width ?? 0 }
    }
}
