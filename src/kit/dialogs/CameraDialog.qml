// The camera's full-screen view: the viewfinder, a shutter and a way out.
import QtQuick
import Solk.Kit

Rectangle {
    id: dialog

    required property DrawnPhotoSource photoSource

    anchors.fill: parent
    color: "black"

    PhotoSourceLoader {
        anchors.fill: parent
        photoSource: dialog.photoSource
        view: "Viewfinder.qml"
    }
    DialogButton {
        x: 20
        y: parent.height - 80 - height / 2
        text: "Cancel"
        color: "white"
        onClicked: dialog.photoSource.cancel()
    }
}
