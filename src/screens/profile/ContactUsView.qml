// The ways to reach Solk, one to a row.
import QtQuick
import Solk.Kit
import Solk.Profile
import Solk.Screens

BaseScreenView {
    id: root

    required property ContactUsScreen screen

    base: screen

    Repeater {
        model: root.screen.rows

        TapArea {
            id: row

            required property ContactItemContainer item

            width: parent?.width ?? 0
            height: icon.height + 2 * icon.y
            accessibleName: item.title
            onTapped: item.triggered()

            AtlasImage {
                id: icon

                x: 20
                y: 20
                width: 1.5 * implicitWidth
                height: 1.5 * implicitHeight
                name: row.item.icon
            }
            Column {
                anchors { left: icon.right; right: row.right; margins: 20; verticalCenter: icon.verticalCenter }
                spacing: 4

                Label { styleName: "gray_regular_big"; text: row.item.title }
                Label { width: parent.width; text: row.item.description; elide: Text.ElideRight }
            }
        }
    }
}
