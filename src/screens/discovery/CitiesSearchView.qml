// The city search: its input, the location button and a card for each match.
import QtQuick
import Solk.Discovery
import Solk.Kit
import Solk.Screens

BaseScreenView {
    id: root

    required property CitiesSearchScreen screen

    base: screen
    groupSpacing: 5

    Input {
        width: parent.width
        styleName: "search-text-input"
        prompt: "Search for a city"
        field: root.screen.input
    }
    Button {
        width: parent.width
        text: "Or use current location"
        onClicked: root.screen.onUseCurrentButtonClick()

        AtlasImage {
            x: 14
            anchors.verticalCenter: parent.verticalCenter
            name: "icon-pin"
        }
    }
    Repeater {
        model: root.screen.cards

        CityCardView {}
    }
}
