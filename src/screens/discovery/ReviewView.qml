// The review form: who is rated, the stars, today's date and the comment.
pragma ComponentBehavior: Bound
import QtQuick
import Solk.Components
import Solk.Discovery
import Solk.Kit
import Solk.Screens

BaseScreenView {
    id: root

    required property ReviewScreen screen

    base: screen

    footer: FooterButton {
        visible: root.screen.hasFriend
        text: "RATE ME"
        onClicked: root.screen.onRateClick()
    }

    When {
        condition: root.screen.hasFriend

        Column {
            id: form

            width: root.width - 2 * root.groupPadding
            spacing: 10

            PhotoContainer {
                id: picture

                width: form.width
                isEnabled: false
                url: root.screen.pictureUrl || null
                accessibleName: "Local Friend"

                Caption {
                    x: picture.width - width - 10
                    y: cityCaption.y - height - 5
                    maximumWidth: picture.width - 20
                    styleName: "item_header"
                    text: root.screen.name
                }
                Caption {
                    id: cityCaption

                    x: picture.width - width - 10
                    y: picture.height - height - 10
                    maximumWidth: picture.width - 20
                    styleName: "item_text"
                    text: root.screen.city
                }
            }
            Stars {
                anchors.horizontalCenter: parent.horizontalCenter
                zoom: 0.9
                stars: 0
                onStarsChanged: root.screen.stars = stars
            }
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.screen.date
            }
            Input {
                width: form.width
                height: Math.max(90, root.viewportHeight - form.y - y - root.groupPadding)
                multiline: true
                prompt: "Enter a review"
                field: root.screen.comments
            }
        }
    }
}
