// Covers its parent and leads to the card's conversation. The tap may post a greeting in the user's name, so
// a finger that moves doesn't count.
import QtQuick
import Solk.Booking
import Solk.Kit

TapArea {
    required property BookingCard card

    anchors.fill: parent
    mustStayStill: true
    onTapped: card.sendMessage()
}
