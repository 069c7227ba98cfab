// A part of a profile: a caption over a text that wraps.
import QtQuick
import Solk.Kit

Column {
    id: part

    property alias caption: captionLabel.text
    property string text

    width: parent?.width ?? 0
    spacing: 4

    Label {
        id: captionLabel

        width: part.width
        styleName: "panel_label"
        wrapMode: Text.Wrap
    }
    Label {
        width: part.width
        visible: text !== ""
        text: part.text
        wrapMode: Text.Wrap
    }
}
