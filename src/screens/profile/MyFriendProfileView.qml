// The summary of the user's Local Friend profile.
import QtQuick
import Solk.Components
import Solk.Kit
import Solk.Profile
import Solk.Screens

BaseScreenView {
    id: root

    required property MyFriendProfile screen

    base: screen

    AtlasImage {
        width: parent.width
        height: content.height + 2 * content.y
        name: "background-gray"
        grid: Qt.rect(8, 8, 16, 16)

        Column {
            id: content

            x: 15
            y: 15
            width: parent.width - 2 * x
            spacing: 15

            ProgressBar { width: content.width; height: 30; to: 100; value: 66; accessibleName: "Profile completion" }
            Label {
                width: content.width
                styleName: "purple_label"
                text: "Your profile is uncomplete.\nPlease provide more details to get more traffic to your page"
                wrapMode: Text.Wrap
            }
            PhotoContainer {
                id: picture

                url: root.screen.pictureUrl || null
                isEnabled: false
                accessibleName: "Profile photo"

                Label { x: 20; y: picture.height - 40; visible: !picture.covered; styleName: "item_text"; text: "loading..." }
                AtlasImage { x: 410; y: 10; name: "icon-edit" }
            }
            AtlasImage {
                width: content.width
                height: identity.height + 2 * identity.y
                name: "background-skin"
                grid: Qt.rect(8, 8, 16, 16)

                Column {
                    id: identity

                    x: 15
                    y: 12
                    width: parent.width - 2 * x
                    spacing: 10

                    Repeater {
                        model: root.screen.identity

                        ProfileLine {
                            id: line

                            required property var modelData

                            caption: modelData.caption
                            captionWidth: 85

                            Label { width: parent.width; styleName: "panel_value"; text: line.modelData.value; elide: Text.ElideRight }
                        }
                    }
                }
            }
            Column {
                x: 15
                topPadding: 5
                spacing: 25

                Repeater {
                    model: root.screen.details

                    Row {
                        id: detail

                        required property var modelData

                        spacing: 20

                        Label { width: 110; styleName: "purple_label"; text: detail.modelData.caption }
                        Label { width: 300; styleName: "gray_label"; text: detail.modelData.value; wrapMode: Text.Wrap }
                    }
                }
            }
        }
    }
}
