// A city's search, travel dates and filter button, above its Local Friends' cards.
pragma ComponentBehavior: Bound
import QtQuick
import Solk.Discovery
import Solk.Kit
import Solk.Screens

BaseScreenView {
    id: root

    required property CityScreen screen
    readonly property real cardHeight: 300
    readonly property real cardPitch: cardHeight + column.spacing
    readonly property int placeInView: Math.floor((verticalScrollPosition - column.y) / cardPitch)

    base: screen
    onPlaceInViewChanged: screen.feed.setPlaceInView(placeInView)
    onScrollComplete: screen.onScrollEnd(column.height, verticalScrollPosition, maxVerticalScrollPosition)

    footer: FooterButton {
        visible: root.screen.hasList
        text: "BOOK FIRST AVAILABLE FRIEND"
        onClicked: root.screen.onBookAnyClick()
    }

    Label {
        width: parent.width
        padding: 20
        visible: root.screen.isEmpty
        styleName: "messageNothing"
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: "We do not have any local friends in this city."
    }
    When {
        condition: root.screen.hasList

        Column {
            width: column.width
            spacing: 10

            Input {
                width: parent.width
                styleName: "search-text-input"
                prompt: "Search for a friend"
                field: root.screen.search
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 10

                TravelDateView {
                    accessibleName: "FROM"
                    date: root.screen.dateFrom
                }
                AtlasImage {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "vertical-separator"
                }
                TravelDateView {
                    accessibleName: "TO"
                    date: root.screen.dateUp
                }
            }
            Button {
                width: parent.width
                padding: 16
                text: root.screen.filtersTitle
                onClicked: root.screen.showFilters()
            }
        }
    }
    Column {
        id: column

        width: parent.width
        topPadding: root.screen.feed.unbuiltAbove * root.cardPitch
        bottomPadding: root.screen.feed.unbuiltBelow * root.cardPitch
        spacing: 5

        Repeater {
            model: root.screen.feed.cards

            FriendPhoto {
                required property FriendCard item

                width: column.width
                height: root.cardHeight
                summary: item.summary
                onTriggered: item.open()
            }
        }
    }

    // The cards in view stay where they are when one goes from the top.
    Connections {
        target: root.screen.feed

        function onFirstCardDropped() {
            root.verticalScrollPosition = Math.max(0, root.verticalScrollPosition - root.cardPitch)
        }
    }
}
