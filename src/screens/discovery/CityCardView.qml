// A city's picture with its name and country.
import QtQuick
import Solk.Components
import Solk.Discovery
import Solk.Kit

PhotoContainer {
    id: card

    required property CityCard item

    width: 490
    height: 300
    url: item.pictureUrl
    accessibleName: item.name
    onTriggered: item.onCityClick(pic.source)

    Caption {
        x: card.width - width - 10
        y: 210
        styleName: "item_header"
        text: card.item.name
    }
    Caption {
        x: card.width - width - 10
        y: 260
        styleName: "item_text"
        text: card.item.country
    }
}
