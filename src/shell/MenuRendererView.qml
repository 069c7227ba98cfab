import QtQuick
import Solk.Kit
import Solk.Shell

TapArea {
    id: root

    required property MenuRenderer row

    accessibleName: row.label
    Accessible.role: Accessible.ListItem
    Accessible.checked: row.selected

    Rectangle {
        anchors.fill: parent
        color: root.row.selected ? "#6b507f" : "white"
    }
    Label {
        x: 10
        width: 220
        anchors.verticalCenter: parent.verticalCenter
        styleName: root.row.selected ? "white_regular_label" : "gray_regular_label"
        text: root.row.label
        wrapMode: Text.Wrap
    }
    AtlasImage {
        x: 250
        width: 40
        height: 40
        anchors.verticalCenter: parent.verticalCenter
        name: "alert_warning"
        visible: root.row.hasBadge
        Accessible.role: Accessible.Indicator
        Accessible.name: root.row.label + " needs attention"
    }
}
