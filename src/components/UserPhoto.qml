// A person's photo in a teal frame, over the blurred picture of the open city or, in profile mode, over the
// same photo blurred. A new `url` draws it afresh.
import QtQuick
import Solk.Components
import Solk.Kit
import Solk.Theme

PictureBase {
    id: photo

    property bool profileMode: false
    readonly property UserPhotoLoader pic: loader

    covered: loader.hasSource

    UserPhotoLoader {
        id: loader

        anchors.fill: parent
        url: photo.url
        profileMode: photo.profileMode
        portraitSide: photo.height - 90
    }
    Rectangle {
        x: photo.profileMode ? 150 : 20
        y: photo.profileMode ? 60 : 50
        width: loader.portraitSide + 20
        height: width
        visible: portrait.hasSource
        color: Theme.accentColor

        Bitmap {
            id: portrait

            anchors { fill: parent; margins: 10 }
            source: loader.portrait
        }
    }
}
