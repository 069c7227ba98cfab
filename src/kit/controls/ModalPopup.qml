// Shows its child in the middle of the dimmed stage while it is `opened`. The back key dismisses it.
import QtQuick
import Solk.Kit
import Solk.Theme

PopupLayer {
    id: popup

    default property alias content: holder.data
    property string accessibleName

    width: Stage.width
    height: Stage.height
    frame: holder
    Accessible.role: Accessible.Dialog
    Accessible.name: accessibleName

    AtlasImage {
        anchors.fill: parent
        skin: Theme.modalOverlay
        opacity: Theme.overlayAlpha
    }
    Item {
        id: holder

        x: Math.round((popup.width - width) / 2)
        y: Math.max(0, Math.round((popup.height - Stage.keyboardOverlap - height) / 2))
        width: childrenRect.width
        height: childrenRect.height
    }
}
