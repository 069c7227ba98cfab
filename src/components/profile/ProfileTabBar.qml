// The tabs of a profile, each as wide as its label.
pragma ComponentBehavior: Bound
import QtQuick
import Solk.Kit
import Solk.Theme

Row {
    id: bar

    required property Choice choice

    spacing: Theme.look(Look.TabBar).gap
    Accessible.role: Accessible.PageTabList

    Repeater {
        model: bar.choice?.labels.length ?? 0

        ChoiceButton {
            required index

            height: 44
            verticalPadding: 0
            horizontalPadding: 16
            choice: bar.choice
            styleName: "tab-bar-tab"
            containmentMask: null
            Accessible.role: Accessible.PageTab
        }
    }
}
