// A Local Friend's photo with their stars, name and price.
import QtQuick
import Solk.Components
import Solk.Discovery
import Solk.Kit

UserPhoto {
    id: photo

    required property friendSummary summary
    // A caption keeps clear of the framed portrait.
    readonly property real captionRoom: width - height + 30

    url: summary.pictureUrl
    accessibleName: summary.name || "Local Friend"

    Stars {
        x: 20
        y: 10
        zoom: 0.5
        edit: false
        stars: photo.summary.stars
    }
    Caption {
        x: photo.width - width - 10
        y: photo.height - height - 60
        maximumWidth: photo.captionRoom
        styleName: "item_header"
        text: photo.summary.name
    }
    Caption {
        x: photo.width - width - 10
        y: photo.height - height - 10
        maximumWidth: photo.captionRoom
        styleName: "item_header"
        text: photo.summary.price
    }
}
