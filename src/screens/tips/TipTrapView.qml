// One tip or trap: its map and, once the author is known, the rest.
pragma ComponentBehavior: Bound
import QtQuick
import Solk.Components
import Solk.Kit
import Solk.Screens
import Solk.Tips

BaseScreenView {
    id: root

    required property TipTrapScreen screen

    // Shrinks to its height, so that the name and the city both fit beside the portrait.
    component AuthorLine: Label {
        width: parent.width
        visible: text !== ""
        styleName: "green_large_label"
        fontSizeMode: Text.Fit
        minimumPixelSize: 16
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
    }

    base: screen
    groupSpacing: 0

    Column {
        id: page

        width: parent.width
        spacing: 10

        MapView {
            width: page.width
            height: 200
            visible: map !== null
            map: root.screen.map
        }
        When {
            condition: root.screen.hasAuthor

            Column {
                spacing: page.spacing

                TapArea {
                    width: page.width
                    height: 80
                    accessibleName: root.screen.authorName || "Author"
                    onTouchEnded: root.screen.showAuthor()

                    PhotoContainer {
                        id: portrait

                        x: 10
                        y: 10
                        width: 60
                        height: 60
                        url: root.screen.authorPicture
                        isEnabled: false
                    }
                    Column {
                        anchors.left: portrait.right
                        anchors.leftMargin: 20
                        anchors.right: parent.right
                        anchors.rightMargin: 10
                        anchors.verticalCenter: parent.verticalCenter

                        AuthorLine {
                            height: 38
                            text: root.screen.authorName
                        }
                        AuthorLine {
                            height: 28
                            text: root.screen.city
                        }
                    }
                }
                TipPicture {
                    width: page.width
                    source: root.screen.picture
                }
                TipFact {
                    width: page.width
                    accessibleName: "Category"
                    text: root.screen.category
                }
                TipFact {
                    width: page.width
                    visible: root.screen.isOwn
                    prompt: "Enter place name"
                    text: root.screen.name
                }
                TipFact {
                    width: page.width
                    visible: root.screen.isOwn
                    accessibleName: "Address"
                    text: root.screen.address
                }
                TipFact {
                    width: page.width
                    minimumHeight: 150
                    prompt: "description"
                    text: root.screen.description
                }
            }
        }
    }
}
