import QtQuick
import Solk.Booking
import Solk.Kit

BookingCardView {
    id: view

    required property TripItem item

    card: item
    partyCaption: "Friend Name:"
    hasMessageIcon: false

    Button {
        width: view.halfWidth
        visible: view.item.canPay
        styleName: "call-to-action-button"
        text: "PAY"
        onClicked: view.item.pay()
    }
    // The button lends its look; the area on it takes the touches.
    Button {
        id: message

        width: view.item.canPay ? view.halfWidth : view.innerWidth
        text: "SEND MESSAGE"
        down: messageArea.pressed
        containmentMask: null
        accessibleName: ""
        Accessible.ignored: true

        CardMessageArea {
            id: messageArea

            card: view.item
            accessibleName: message.text
        }
    }
}
