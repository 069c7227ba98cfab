// A button that is nothing but an atlas image, and takes no style.
import QtQuick
import QtQuick.Templates as T
import Solk.Kit

T.AbstractButton {
    id: control

    property string upImage
    property string downImage
    property string disabledImage
    property string accessibleName

    implicitWidth: implicitBackgroundWidth
    implicitHeight: implicitBackgroundHeight
    focusPolicy: Qt.NoFocus
    hoverEnabled: false
    Accessible.role: Accessible.Button
    Accessible.name: accessibleName

    background: AtlasImage {
        name: (!control.enabled ? control.disabledImage : control.down ? control.downImage : "") || control.upImage
    }
}
