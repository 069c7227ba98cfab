// A column or a row of buttons, one for each label. With a `choice` they are toggles that pick from it.
pragma ComponentBehavior: Bound
import QtQuick
import Solk.Kit
import Solk.Theme

Item {
    id: group

    property Choice choice
    property var labels: choice?.labels ?? []
    property string styleName
    property string buttonStyleName: "button-group-button"
    // In a row each button keeps its own width; in a column they fill the group's.
    property bool horizontal
    readonly property Look look: Theme.look(Look.ButtonGroup, styleName)

    signal triggered(int index)

    implicitWidth: horizontal ? Math.max(look.width, buttons.width) : look.width
    implicitHeight: buttons.height

    Grid {
        id: buttons

        anchors.horizontalCenter: parent.horizontalCenter
        columns: group.horizontal ? Math.max(1, group.labels.length) : 1
        padding: group.look.leftPadding
        spacing: group.look.gap

        Repeater {
            model: group.labels

            ChoiceButton {
                required index
                required property string modelData

                width: group.horizontal ? implicitWidth : group.width - 2 * buttons.padding
                choice: group.choice
                styleName: group.buttonStyleName
                text: modelData
                onClicked: group.triggered(index)
            }
        }
    }
}
