// The ABOUT tab of a Local Friend: what they have written about themselves, and their video.
import QtQuick
import Solk.Components
import Solk.Discovery
import Solk.Kit

ProfilePanel {
    id: panel

    required property FriendProfileScreen screen

    component Part: ProfileText {
        visible: text !== ""
    }

    Column {
        x: 10
        width: parent.width - 2 * x
        spacing: 50

        Part { caption: "ABOUT"; text: panel.screen.about }
        Part { caption: "HOBBIES"; text: panel.screen.hobbies }
        Part { caption: "EXTRAS THINGS I CAN OFFER"; text: panel.screen.extras }
        Part { caption: "LOCAL EXPERIENCE"; text: panel.screen.experience }
        TapArea {
            width: parent.width
            height: video.height
            visible: panel.screen.videoUrl !== ""
            accessibleName: video.caption
            onTapped: panel.screen.openVideo()

            ProfileLine {
                id: video

                caption: "VIDEO URL"

                // Read-only: it only shows the link, and the line's tap opens it.
                Input {
                    width: parent.width
                    enabled: false
                    styleName: "panel_link"
                    prompt: "-"
                    text: panel.screen.videoUrl
                }
            }
        }
    }
}
