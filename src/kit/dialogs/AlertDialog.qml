// The alert whose turn it is.
import QtQuick
import Solk.Kit

DialogCard {
    id: alert

    required property DrawnDialogs dialogs

    spacing: 18
    Accessible.role: Accessible.AlertMessage
    // A screen reader says the alert's name as it shows, and the texts in it that the name doesn't say; its
    // review reads each of the texts.
    Accessible.name: alert.dialogs.alertTitle || alert.dialogs.alertMessage || "Alert"

    DialogText {
        width: alert.contentWidth
        visible: text !== ""
        text: alert.dialogs.alertTitle
        strong: true
        font.pixelSize: 28
    }
    // A long message scrolls, so that the button stays within reach.
    Flickable {
        width: alert.contentWidth
        height: Math.min(contentHeight, Stage.height - 280)
        contentHeight: message.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        DialogText {
            id: message

            width: alert.contentWidth
            text: alert.dialogs.alertMessage
        }
    }
    DialogButton {
        id: button

        x: alert.contentWidth - width
        text: alert.dialogs.alertButton
        filled: true
        onClicked: alert.dialogs.dismissAlert()
    }
    ModalFocus {
        target: button
        dialog: alert
        subject: alert.dialogs.alertTitle + "\n" + alert.dialogs.alertMessage
    }
}
