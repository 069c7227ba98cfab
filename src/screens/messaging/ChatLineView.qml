// One message: its author's picture and name, its text and its age.
import QtQuick
import Solk.Components
import Solk.Kit

Item {
    id: view

    required property string author
    required property string body
    required property string age
    required property bool isOwn
    // Holds the author's picture, loaded once for all lines.
    property Bitmap portrait

    implicitHeight: Math.max(photo.height, texts.height) + 2 * photo.y
    // Each message's author, text and age go together, for a screen reader to tell them from the next one's.
    Accessible.role: Accessible.Grouping

    PictureBase {
        id: photo

        x: 12
        y: 8
        width: 42
        height: 42
        isEnabled: false
        covered: picture.hasSource

        Bitmap {
            id: picture

            anchors.fill: parent
            source: view.portrait.source
        }
    }
    Column {
        id: texts

        x: photo.x + photo.width + 12
        y: photo.y - 4
        width: 300

        Label {
            width: parent.width
            styleName: "purple_label"
            text: view.author
            elide: Text.ElideRight
        }
        Label {
            width: parent.width
            styleName: "gray_regular_label"
            text: view.body
            wrapMode: Text.Wrap
        }
    }
    Label {
        x: view.width - width - 14
        y: texts.y
        styleName: "gray_label"
        text: view.age
    }
}
