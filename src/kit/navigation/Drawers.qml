// The themed drawer container: a Drawer that darkens its content while it is open.
import QtQuick
import Solk.Kit
import Solk.Theme

Drawer {
    id: root

    readonly property Look look: Theme.look(Look.Drawers)

    overlay: AtlasImage {
        anchors.fill: parent
        skin: root.look.skin
        opacity: root.look.opacity
    }
}
