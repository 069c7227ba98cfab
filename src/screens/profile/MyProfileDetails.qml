// The PROFILE tab of the user's own profile.
pragma ComponentBehavior: Bound
import QtQuick
import Solk.Components
import Solk.Kit
import Solk.Profile

Column {
    id: panel

    required property MyProfileScreen screen
    readonly property ProfileEditor editor: screen.editor

    x: 15
    width: (parent?.width ?? 0) - 2 * x
    bottomPadding: 15
    spacing: 10

    ProfileInputs { model: panel.editor.accountInputs; editing: panel.editor.editing }
    When {
        condition: panel.screen.isLocalFriend

        PickerList {
            width: panel.width
            enabled: panel.editor.editing
            choice: panel.editor.city
            prompt: panel.editor.cityPrompt
            accessibleName: "City"
        }
    }
    Column {
        width: panel.width
        visible: !panel.editor.editing
        topPadding: 8
        bottomPadding: 8
        spacing: 18

        ProfileText { caption: "LANGUAGES"; text: panel.editor.languagesText }
        ProfileText { caption: "INTEREST"; text: panel.editor.interestsText }
    }
    When {
        condition: panel.editor.editing

        CheckColumns { topPadding: 8; languages: panel.editor.languages; interests: panel.editor.interests }
    }
    ProfileInputs { model: panel.editor.personalInputs; editing: panel.editor.editing }
    Item { width: 1; height: 5 }
    Button {
        width: panel.width
        styleName: "call-to-action-button"
        text: "LOGOUT"
        onClicked: panel.screen.logout()
    }
}
