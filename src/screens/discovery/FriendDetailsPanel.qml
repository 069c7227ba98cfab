// The PROFILE tab of a Local Friend: languages, interests, occupation and ways to get in touch.
pragma ComponentBehavior: Bound
import QtQuick
import Solk.Components
import Solk.Discovery
import Solk.Kit

ProfilePanel {
    id: panel

    required property FriendProfileScreen screen
    readonly property FriendContacts contacts: screen.contacts

    Column {
        x: 10
        width: parent.width - 2 * x
        spacing: 14

        ProfileText { caption: "LANGUAGES"; text: panel.screen.languages }
        ProfileText { caption: "INTEREST"; text: panel.screen.interests }
        ProfileText { caption: "PHONE"; text: panel.contacts.phone; visible: text !== "" }
        ProfileText { caption: "OCCUPATION"; text: panel.screen.occupation; visible: text !== "" }
        Row {
            spacing: 40

            Repeater {
                model: panel.contacts.networks

                ImageButton {
                    required property string modelData

                    upImage: panel.contacts.iconOf(modelData)
                    accessibleName: modelData
                    onClicked: panel.contacts.open(modelData)
                }
            }
        }
    }
}
