pragma ComponentBehavior: Bound
import QtQuick
import Solk.Kit
import Solk.Shell
import Solk.Theme

AtlasImage {
    id: root

    required property SideMenu menu
    readonly property Look look: Theme.look(Look.ListBox)

    skin: look.skin

    ScrollContainer {
        anchors.fill: parent
        contentHeight: rows.height

        Column {
            id: rows

            x: 10
            width: root.width - 2 * x
            topPadding: 40
            bottomPadding: 10
            spacing: 10

            Repeater {
                model: root.menu.rows

                Item {
                    id: row

                    required property MenuRenderer item

                    width: root.width - 20
                    height: root.menu.hasPlainRows ? plain.height : 65

                    ListRow {
                        id: plain

                        width: row.width
                        visible: root.menu.hasPlainRows
                        text: row.item.label
                        selected: row.item.selected
                        onClicked: root.menu.tap(row.item)
                    }
                    MenuRendererView {
                        anchors.fill: parent
                        visible: !root.menu.hasPlainRows
                        row: row.item
                        onTapped: root.menu.tap(row.item)
                    }
                }
            }
        }
    }
}
