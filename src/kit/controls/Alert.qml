// A modal message with a row of buttons, in the theme's look. Any button closes it.
import QtQuick
import Solk.Kit
import Solk.Theme

ModalPopup {
    id: alert

    property alias title: panel.title
    property alias message: message.text
    property alias buttons: buttons.labels

    signal chosen(int index)

    accessibleName: title

    Panel {
        id: panel

        height: Math.min(implicitHeight, Theme.popUpFillSize, Stage.height)
        kind: Look.Alert
        headerStyleName: "alert-header"

        footer: ButtonGroup {
            id: buttons

            styleName: "alert-button-group"
            buttonStyleName: "alert-button-group-button"
            horizontal: true
            onTriggered: index => {
                alert.close()
                alert.chosen(index)
            }
        }

        Label {
            id: message

            width: panel.availableWidth
            look: Theme.look(Look.TextRenderer, "alert-message")
            wrapMode: Text.Wrap
        }
    }
}
