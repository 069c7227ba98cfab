// The launch image, over the whole screen.
import QtQuick

Image {
    anchors.fill: parent
    cache: false
    Accessible.role: Accessible.Graphic
    Accessible.name: "Solk is starting"
}
