// A list of groups of rows: `groups: [{header: "A", rows: ["Ana", "Axel"], footer: "Two friends"}]`.
pragma ComponentBehavior: Bound
import QtQuick
import Solk.Kit
import Solk.Theme

List {
    id: list

    property alias groups: flattened.groups
    property int selectedGroup: -1
    property int selectedRow: -1

    kind: Look.GroupedListBox
    model: flattened.rows

    delegate: ListRow {
        required property var modelData
        readonly property bool selectable: modelData.row >= 0

        kind: selectable ? Look.ListRow : Look.GroupHeader
        styleName: modelData.styleName
        text: modelData.text
        selected: selectable && modelData.group === list.selectedGroup && modelData.row === list.selectedRow
        Accessible.role: selectable ? Accessible.ListItem : Accessible.StaticText
        onClicked: {
            if (selectable) {
                list.selectedGroup = modelData.group
                list.selectedRow = modelData.row
            }
        }
    }

    GroupedRows {
        id: flattened

        listStyleName: list.styleName
    }
}
