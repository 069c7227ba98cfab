// A switch whose thumb is tapped or dragged from "OFF" to "ON".
import QtQuick
import QtQuick.Templates as T
import Solk.Kit
import Solk.Theme

T.Switch {
    id: control

    property Toggle toggle
    property string styleName
    property string accessibleName
    readonly property Look trackLook: Theme.look(Look.Button, "toggle-switch-on-track", enabled)
    readonly property Look thumbLook: Theme.look(Look.Button, "toggle-switch-thumb", enabled, down)

    implicitWidth: trackLook.width
    implicitHeight: trackLook.height
    checked: toggle?.checked ?? false
    focusPolicy: Qt.NoFocus
    containmentMask: TouchMargin { size: control.thumbLook.touchSize }
    Accessible.role: Accessible.CheckBox
    Accessible.name: accessibleName
    onToggled: if (toggle) toggle.checked = checked

    indicator: AtlasImage {
        width: control.width
        height: control.height
        skin: control.trackLook.skin

        FittedText {
            x: control.checked ? 0 : control.thumbLook.width
            width: control.width - control.thumbLook.width
            height: control.height
            look: Theme.look(Look.ToggleSwitch, control.styleName, control.enabled, false, control.checked)
            text: control.checked ? "ON" : "OFF"
        }
        AtlasImage {
            x: control.visualPosition * (control.width - width)
            width: control.thumbLook.width
            height: control.height
            skin: control.thumbLook.skin
        }
    }
}
