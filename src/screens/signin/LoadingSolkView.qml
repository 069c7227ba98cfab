import QtQuick
import Solk.Kit
import Solk.Signin
import Solk.Theme

Rectangle {
    required property LoadingSolk screen

    color: Theme.backgroundColor

    AtlasImage {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height / 4 - height / 2
        name: "logo"
        Accessible.role: Accessible.Graphic
        Accessible.name: "Solk"
    }
}
