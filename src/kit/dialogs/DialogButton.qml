// A dialog's button: bare text, or a filled pill for the choice that stands out.
import QtQuick
import QtQuick.Templates as T
import Solk.Kit

T.AbstractButton {
    id: button

    property bool filled: false
    property color color: DialogLook.accent
    property bool strong: true

    implicitWidth: Math.max(112, implicitContentWidth + 48)
    implicitHeight: 56
    // A tap leaves the focus where the dialog put it.
    focusPolicy: Qt.NoFocus
    font.pixelSize: 23
    Accessible.role: Accessible.Button
    Accessible.name: text

    background: RoundedBox {
        radius: height / 2
        color: button.color
        opacity: button.filled ? (button.down ? 0.8 : 1) : (button.down ? 0.15 : 0)
    }
    contentItem: DialogText {
        text: button.text
        strong: button.strong
        color: button.filled ? DialogLook.paper : button.color
        font.pixelSize: button.font.pixelSize
        wrapMode: Text.NoWrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
    }
}
