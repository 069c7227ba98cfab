// Text in a dialog, which wears the plain face of a system rather than the app's.
import QtQuick
import Solk.Kit

Text {
    property bool strong: false

    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    color: DialogLook.ink
    font.family: strong ? "SourceSansPro" : "SourceSansProHTML"
    font.bold: strong
    font.pixelSize: 23
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
