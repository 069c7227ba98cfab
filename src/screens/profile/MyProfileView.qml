// The user's own profile: the photo, the tabs, the edit line and the panel of the selected tab.
pragma ComponentBehavior: Bound
import QtQuick
import Solk.Components
import Solk.Kit
import Solk.Profile
import Solk.Screens

BaseScreenView {
    id: root

    required property MyProfileScreen screen
    readonly property ProfileEditor editor: screen.editor

    base: screen
    footer: FooterButton {
        text: root.screen.footerLabel
        onClicked: root.screen.onFooterClick()
    }

    MyProfilePhoto {
        id: photo

        anchors.horizontalCenter: parent.horizontalCenter
        screen: root.screen
    }
    TabBar {
        x: photo.x
        width: photo.width
        choice: root.screen.tabs
    }
    TapArea {
        width: parent.width
        height: pencil.height
        accessibleName: editLabel.text
        onTouchBegan: root.screen.onEditClick()

        Label {
            id: editLabel

            anchors { right: pencil.left; rightMargin: 10; verticalCenter: parent.verticalCenter }
            styleName: root.editor.editing ? "status_new_label" : "status_none_label"
            text: "EDIT PROFILE"
        }
        AtlasImage {
            id: pencil

            anchors { right: parent.right; rightMargin: 15 }
            name: root.editor.editing ? "icon-edit-active" : "icon-edit"
        }
    }
    ProfilePanelArea {
        id: area

        tabs: root.screen.tabs
        room: root.viewportHeight - y - root.groupPadding

        When {
            condition: area.tab === MyProfileScreen.ProfileTab

            MyProfileDetails { screen: root.screen }
        }
        When {
            condition: area.tab === MyProfileScreen.AboutTab

            Column {
                x: 15
                width: area.width - 2 * x
                bottomPadding: 15
                spacing: 20

                ProfileInputs { model: root.editor.aboutInputs; editing: root.editor.editing }
            }
        }
        When {
            condition: area.tab === MyProfileScreen.ReviewsTab

            ReviewsPanel { reviews: root.screen.reviews }
        }
        When {
            condition: area.tab === MyProfileScreen.TipsTab

            TipsPanel {
                tips: root.screen.tips
                emptyText: "You have no tips."

                Button {
                    x: 9
                    width: area.width - 30
                    visible: root.screen.tips.isLoaded
                    styleName: "call-to-action-button"
                    text: "CREATE NEW TIP"
                    onClicked: root.screen.createTip()
                }
            }
        }
    }
}
