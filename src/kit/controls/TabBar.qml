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
            // The skins leave the overlap blank, most of it at the right; the label keeps clear of it.
            leftPadding: look.leftPadding - bar.look.gap / 4
            rightPadding: look.rightPadding - bar.look.gap * 3 / 4
            accessibleRole: Accessible.PageTab
        }
    }
}
