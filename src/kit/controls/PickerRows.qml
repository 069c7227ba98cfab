// The list in a picker's pop-up. It opens on the chosen row.
pragma ComponentBehavior: Bound
import QtQuick
import Solk.Kit
import Solk.Theme

List {
    id: list

    property Choice choice
    readonly property real rowsHeight: count * Theme.gridSize

    signal picked

    function showChosen() {
        positionViewAtIndex(Math.max(0, choice?.selectedIndex ?? 0), ListView.Center)
    }

    model: choice?.labels ?? []
    onHeightChanged: showChosen()
    Component.onCompleted: showChosen()

    delegate: ChoiceButton {
        required index
        required property string modelData

        width: list.rowWidth
        kind: Look.ListRow
        styleName: "picker-list-item-renderer"
        choice: list.choice
        text: modelData
        accessibleRole: Accessible.ListItem
        onClicked: list.picked()
    }
}
