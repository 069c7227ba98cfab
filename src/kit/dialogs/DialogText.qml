// Text in a dialog, which wears the plain face of a system rather than the app's.
import QtQuick
import Solk.Kit

Text {
    property bool strong: false
    readonly property font _face: strong ? DialogLook.bold : DialogLook.plain

    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    color: DialogLook.ink
    font.family: _face.family
    font.weight: _face.weight
    font.hintingPreference: _face.hintingPreference
    font.pixelSize: 23
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
