import QtQuick
import Solk.Booking
import Solk.Kit

BookingCardView {
    id: view

    required property BookItem item

    card: item
    partyCaption: "User Name:"
    titleSendsMessage: false
    hasButtons: item.awaitsAnswer

    Button {
        width: view.halfWidth
        styleName: "call-to-action-button"
        text: "ACCEPT"
        onClicked: view.item.accept()
    }
    Button {
        width: view.halfWidth
        text: "DECLINE"
        onClicked: view.item.decline()
    }
}
