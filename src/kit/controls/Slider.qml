// A thumb on a track, lying or standing.
import QtQuick
import QtQuick.Templates as T
import Solk.Kit
import Solk.Theme

T.Slider {
    id: control

    property string accessibleName
    readonly property string _direction: horizontal ? "horizontal" : "vertical"
    readonly property Look minimumLook: Theme.look(Look.Button, _direction + "-slider-minimum-track", enabled)
    readonly property Look maximumLook: Theme.look(Look.Button, _direction + "-slider-maximum-track", enabled)
    readonly property Look thumbLook: Theme.look(Look.Button, "slider-thumb", enabled, pressed)

    implicitWidth: minimumLook.width
    implicitHeight: minimumLook.height
    focusPolicy: Qt.NoFocus
    containmentMask: TouchMargin { size: control.thumbLook.touchSize }
    Accessible.role: Accessible.Slider
    Accessible.name: accessibleName

    // The two tracks meet under the control.handle. A standing slider starts at the bottom.
    background: Item {
        AtlasImage {
            y: control.handle.y
            width: control.handle.x + control.handle.width
            height: control.height - y
            skin: control.minimumLook.skin
        }
        AtlasImage {
            x: control.handle.x
            width: control.width - x
            height: control.handle.y + control.handle.height
            skin: control.maximumLook.skin
        }
    }
    handle: AtlasImage {
        x: control.visualPosition * (control.width - width)
        y: control.visualPosition * (control.height - height)
        width: control.horizontal ? control.thumbLook.width : control.width
        height: control.horizontal ? control.height : control.thumbLook.height
        skin: control.thumbLook.skin
    }
}
