// One tab for each label of a choice. The tabs share the width and overlap.
pragma ComponentBehavior: Bound
import QtQuick
import Solk.Kit
import Solk.Theme

Item {
    id: bar

    property Choice choice
    property string styleName
    readonly property Look look: Theme.look(Look.TabBar, styleName)
    readonly property Look tabLook: Theme.look(Look.Button, "tab-bar-tab")
    // What each side of a tab's skin leaves blank, to be covered by its neighbour.
    readonly property real clearMargin: 7.5

    implicitWidth: tabs.count * (tabLook.width + look.gap) - look.gap
    implicitHeight: tabLook.height
    Accessible.role: Accessible.PageTabList

    Repeater {
        id: tabs

        model: bar.choice?.labels.length ?? 0

        ChoiceButton {
            required index

            x: index * (width + bar.look.gap)
            width: (bar.width + bar.look.gap) / tabs.count - bar.look.gap
            height: bar.height
            choice: bar.choice
            styleName: "tab-bar-tab"
            // The label is centred in the tab as drawn, and keeps its padding from the drawn edges.
            leftPadding: look.leftPadding + bar.clearMargin
            rightPadding: look.rightPadding + bar.clearMargin
            paddingSlack: 0
            labelShrinksExactly: true
            accessibleRole: Accessible.PageTab
        }
    }
}
