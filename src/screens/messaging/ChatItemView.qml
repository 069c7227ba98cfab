// A row of the message board: only its colour until the other party has loaded.
import QtQuick
import Solk.Components
import Solk.Kit
import Solk.Messaging

Rectangle {
    id: view

    required property ChatItem item

    implicitHeight: 100
    color: item.unread ? "#FFE697" : "#EEEEEE"

    TapArea {
        anchors.fill: parent
        visible: view.item.isLoaded
        accessibleName: view.item.name
        Accessible.description: view.item.unread ? "Unread" : ""
        onTapped: view.item.open()

        PhotoContainer {
            id: photo

            x: 10
            y: 10
            width: 80
            height: 80
            url: view.item.isLoaded ? view.item.picture : null
            isEnabled: false
        }
        Column {
            x: photo.x + photo.width + 16
            width: view.width - x - 10
            anchors.verticalCenter: parent.verticalCenter

            Line { text: view.item.name }
            Line { text: view.item.city }
        }
    }

    component Line: Label {
        width: parent.width
        styleName: "purple_large_label"
        elide: Text.ElideRight
    }
}
