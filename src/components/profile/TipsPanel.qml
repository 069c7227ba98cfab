// A profile's tips and traps, or a note in their place. Children follow them.
import QtQuick
import Solk.Components
import Solk.Kit

ProfilePanel {
    id: panel

    required property TipsList tips
    required property string emptyText

    Repeater {
        model: panel.tips

        TipItemView {}
    }
    Label {
        leftPadding: 10
        visible: panel.tips?.count === 0
        text: panel.tips?.isLoaded ? panel.emptyText : "Loading..."
    }
}
