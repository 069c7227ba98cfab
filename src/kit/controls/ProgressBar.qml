// Shows how far `value` has come between `from` and `to`.
import QtQuick
import QtQuick.Templates as T
import Solk.Kit
import Solk.Theme

T.ProgressBar {
    id: control

    property string styleName
    property string accessibleName
    property bool vertical
    readonly property Look look: Theme.look(Look.ProgressBar, styleName, enabled)
    readonly property Look fillLook: Theme.look(Look.Button, "progress-bar-fill", enabled)

    implicitWidth: vertical ? look.height : look.width
    implicitHeight: vertical ? look.width : look.height
    Accessible.role: Accessible.ProgressBar
    Accessible.name: accessibleName

    background: AtlasImage { skin: control.look.skin }

    AtlasImage {
        y: control.height - height
        width: control.vertical ? control.width : Math.max(control.fillLook.width, control.position * control.width)
        height: control.vertical ? Math.max(control.fillLook.height, control.position * control.height) : control.height
        visible: control.position > 0
        skin: control.fillLook.skin
    }
}
