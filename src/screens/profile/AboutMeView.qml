// A person's about-me panel.
import QtQuick
import Solk.Components
import Solk.Kit
import Solk.Profile
import Solk.Screens

BaseScreenView {
    id: root

    required property AboutMeScreen screen

    base: screen

    AtlasImage {
        width: parent.width
        height: panel.height + 2 * panel.y
        visible: root.screen.hasPerson
        name: "background-gray"
        grid: Qt.rect(8, 8, 16, 16)

        ProfilePanel {
            id: panel

            x: 10
            y: 10
            width: parent.width - 2 * x

            Column {
                x: 14
                width: parent.width - 2 * x
                spacing: 20

                ImageButton {
                    anchors.right: parent.right
                    visible: root.screen.canEdit
                    checkable: true
                    upImage: checked ? "icon-edit-active" : "icon-edit"
                    downImage: "icon-edit-active"
                    accessibleName: "Edit"
                }
                ProfileLine {
                    caption: "Languages"
                    captionWidth: 150

                    SelectorView { selector: root.screen.languages; canEdit: root.screen.canEdit; accessibleName: "Languages" }
                }
                ProfileLine {
                    caption: "Interests"
                    captionWidth: 150

                    SelectorView { selector: root.screen.interests; canEdit: root.screen.canEdit; accessibleName: "Interests" }
                }
                ProfileLine {
                    caption: "Social"
                    captionWidth: 150

                    SelectorView { selector: root.screen.social; canEdit: root.screen.canEdit; hasList: false; spacing: 12 }
                }
                Button {
                    width: parent.width
                    visible: root.screen.canEdit
                    padding: 16
                    iconName: "icon-camera"
                    text: "Upload Photo"
                    onClicked: root.screen.uploadPhoto()
                }
            }
        }
    }
}
