// The explore screen's column of city cards.
import QtQuick
import Solk.Discovery
import Solk.Screens

BaseScreenView {
    id: root

    required property DiscoverScreen screen

    base: screen
    groupSpacing: 5

    Repeater {
        model: root.screen.cards

        CityCardView {}
    }
}
