// The page of a BookingCardsScreen: a `delegate` for each card, or `emptyText`.
import QtQuick
import Solk.Booking
import Solk.Kit
import Solk.Screens

BaseScreenView {
    id: root

    required property BookingCardsScreen screen
    property alias delegate: cards.delegate
    property alias emptyText: nothing.text

    base: screen

    Label {
        id: nothing

        x: (parent.width - width) / 2
        width: 400
        topPadding: 40
        visible: root.screen.isEmpty
        styleName: "gray_big"
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
    }
    Repeater {
        id: cards

        model: root.screen.cards
    }
}
