// The form of a new tip and of an edited one.
import QtQuick
import Solk.Kit
import Solk.Screens
import Solk.Tips

BaseScreenView {
    id: root

    required property TipFormScreen screen

    base: screen
    groupSpacing: 0

    footer: FooterButton {
        visible: root.screen.isShown
        enabled: root.screen.map !== null
        text: "SAVE"
        onClicked: root.screen.save()
    }

    Column {
        width: parent.width
        visible: root.screen.isShown
        spacing: 10

        MapView {
            width: parent.width
            height: 200
            map: root.screen.map
        }
        TipPicture {
            width: parent.width
            source: root.screen.photo
        }
        TapArea {
            width: parent.width
            height: 60
            accessibleName: caption.text
            onTouchEnded: root.screen.takePicture()

            Rectangle {
                anchors.fill: parent
                color: "#2e2a26"
            }
            Label {
                id: caption

                x: 20
                anchors.verticalCenter: parent.verticalCenter
                styleName: "white_regular_label"
                text: "Take a picture"
            }
            AtlasImage {
                anchors.right: parent.right
                anchors.rightMargin: 20
                anchors.verticalCenter: parent.verticalCenter
                name: "icon-camera"
            }
        }
        PickerList {
            width: parent.width
            accessibleName: "Category"
            choice: root.screen.category
        }
        Input {
            width: parent.width
            rightPadding: look.leftPadding
            prompt: "Enter place name"
            field: root.screen.name
        }
        Input {
            width: parent.width
            rightPadding: look.leftPadding
            enabled: !root.screen.isAddressLoading
            prompt: root.screen.addressPrompt
            field: root.screen.address
        }
        Input {
            width: parent.width
            height: Math.max(150, Math.min(350, Stage.height - 670))
            rightPadding: look.leftPadding
            styleName: "comment_value"
            multiline: true
            prompt: "description"
            field: root.screen.description
        }
    }
}
