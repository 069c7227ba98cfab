// The recommended sites under the titles of their sections.
pragma ComponentBehavior: Bound
import QtQuick
import Solk.Kit
import Solk.Profile
import Solk.Screens
import Solk.Theme

BaseScreenView {
    id: root

    required property SitesWeLikeScreen screen

    base: screen

    Repeater {
        model: root.screen.rows

        Rectangle {
            id: row

            required property SiteItem item
            readonly property bool isTitle: item.icon !== ""

            width: parent?.width ?? 0
            height: isTitle ? 54 : 40
            color: isTitle ? Theme.look(Look.Label, "purple_label").color : "transparent"

            AtlasImage {
                x: 36 - width / 2
                anchors.verticalCenter: parent.verticalCenter
                scale: row.isTitle ? 0.8 : 1
                name: row.item.icon || "page-indicator-normal-skin"
            }
            Label {
                x: 72
                anchors.verticalCenter: parent.verticalCenter
                styleName: row.isTitle ? "white_large_label" : "gray_regular_big"
                text: row.item.title
            }
            TapArea {
                anchors.fill: parent
                visible: !row.isTitle
                accessibleName: row.item.title
                onTapped: row.item.open()
            }
        }
    }
}
