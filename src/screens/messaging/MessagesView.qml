import QtQuick
import Solk.Kit
import Solk.Messaging
import Solk.Screens

BaseScreenView {
    id: root

    required property MessagesScreen screen

    base: screen
    scrollable: false

    footer: Column {
        visible: root.screen.isOpen

        Row {
            padding: 5
            spacing: 8

            Input {
                width: root.width - 2 * parent.padding - parent.spacing - send.width
                field: root.screen.input
                prompt: "Send a Message"
                rightPadding: look.leftPadding
                inputMethodHints: Qt.ImhNone
                onAccepted: root.screen.send()
            }
            Button {
                id: send

                text: "SEND"
                onClicked: root.screen.send()
            }
        }
        FooterButton {
            width: root.width
            visible: root.screen.canBook
            styleName: "call-to-action-button"
            text: "BOOK NOW"
            onClicked: root.screen.book()
        }
    }

    AtlasImage {
        width: parent.width
        height: root.viewportHeight - y - root.groupPadding
        visible: root.screen.isOpen
        name: "background-gray-rounded"
        grid: Qt.rect(8, 8, 16, 16)

        ChatList {
            id: list

            anchors.fill: parent
            anchors.topMargin: 6
            anchors.bottomMargin: 6
            model: root.screen.lines
            ownPicture: root.screen.isOpen ? root.screen.ownPicture : null
            partyPicture: root.screen.isOpen ? root.screen.partyPicture : null
        }
        Connections {
            function onLinesArrived() { list.glideToEnd() }

            target: root.screen
        }
    }
}
