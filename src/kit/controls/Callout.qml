// Shows its child in a bubble that points at `origin`. A tap outside or the back key dismisses it.
import QtQuick
import Solk.Kit
import Solk.Theme

CalloutLayer {
    id: callout

    default property alias content: holder.data
    property string styleName
    property string accessibleName
    // The size of the child, unless they are set. The bubble gets less where the stage is too small.
    property real contentWidth: holder.childrenRect.width
    property real contentHeight: holder.childrenRect.height
    readonly property real maximumContentWidth: maximumWidth - 2 * look.leftPadding
    readonly property Look look: Theme.look(Look.Callout, styleName)

    width: Stage.width
    height: Stage.height
    wantedSize: Qt.size(Math.max(look.width, contentWidth + 2 * look.leftPadding),
                        Math.max(look.height, contentHeight + 2 * look.topPadding))
    frame: bubble
    closesOnTapOutside: true
    Accessible.role: Accessible.Dialog
    Accessible.name: accessibleName

    AtlasImage {
        anchors.fill: parent
        skin: Theme.calloutOverlay
        opacity: Theme.overlayAlpha
    }
    AtlasImage {
        id: bubble

        x: callout.frameRect.x
        y: callout.frameRect.y
        width: callout.frameRect.width
        height: callout.frameRect.height
        skin: callout.look.skin

        Item {
            id: holder

            anchors.fill: parent
            anchors.margins: callout.look.leftPadding
            clip: true
        }
    }
    AtlasImage {
        x: callout.arrowPosition.x
        y: callout.arrowPosition.y
        name: callout.arrowImage
    }
}
