// A Local Friend's photo above the four tabs of the profile.
pragma ComponentBehavior: Bound
import QtQuick
import Solk.Components
import Solk.Discovery
import Solk.Kit
import Solk.Screens

BaseScreenView {
    id: root

    required property FriendProfileScreen screen

    base: screen

    footer: FooterButton {
        visible: root.screen.hasFriend
        text: root.screen.footerLabel
        onClicked: root.screen.onBookClick()
    }

    When {
        condition: root.screen.hasFriend

        FriendPhoto {
            width: area.width
            isEnabled: false
            summary: root.screen.summary

            ImageButton {
                x: parent.width - width - 5
                y: 5
                width: 68
                height: 68
                upImage: "icon-message-white"
                accessibleName: "Message"
                onClicked: root.screen.onChatClick()
            }
        }
    }
    TabBar {
        id: tabBar

        width: parent.width
        visible: root.screen.tips.isLoaded
        choice: root.screen.tabs
    }
    ProfilePanelArea {
        id: area

        visible: tabBar.visible
        tabs: root.screen.tabs
        room: root.viewportHeight - y - root.groupPadding

        When {
            condition: area.tab === FriendProfileScreen.ProfileTab

            FriendDetailsPanel { screen: root.screen }
        }
        When {
            condition: area.tab === FriendProfileScreen.AboutTab

            FriendAboutPanel { screen: root.screen }
        }
        When {
            condition: area.tab === FriendProfileScreen.ReviewsTab

            ReviewsPanel {
                reviews: root.screen.reviews

                TapArea {
                    width: parent.width
                    height: invitation.height
                    visible: root.screen.reviews.count === 0
                    accessibleName: invitation.text
                    onTapped: root.screen.leaveReview()

                    Label {
                        id: invitation

                        width: parent.width
                        leftPadding: 10
                        rightPadding: 10
                        wrapMode: Text.Wrap
                        text: "This friend doesn't have a review, be the first!"
                    }
                }
            }
        }
        When {
            condition: area.tab === FriendProfileScreen.TipsTab

            TipsPanel {
                tips: root.screen.tips
                emptyText: "No tips yet"
            }
        }
    }
}
