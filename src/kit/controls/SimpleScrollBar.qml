// A thumb without a track, which shows while its scroller moves and then fades.
import QtQuick
import QtQuick.Templates as T
import Solk.Kit
import Solk.Theme

T.ScrollIndicator {
    id: bar

    readonly property Look look: Theme.look(Look.ScrollBar, horizontal ? "horizontal-simple-scroll-bar" : "")
    readonly property Look thumbLook: Theme.look(Look.Button, horizontal ? "horizontal-simple-scroll-bar-thumb"
                                                                         : "vertical-simple-scroll-bar-thumb")

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    leftPadding: look.leftPadding
    topPadding: look.topPadding
    rightPadding: look.rightPadding
    bottomPadding: look.bottomPadding
    minimumSize: horizontal ? thumbLook.width / Math.max(1, width) : thumbLook.height / Math.max(1, height)
    opacity: 0
    visible: opacity > 0 && size < 1
    onPositionChanged: if (size < 1) fade.restart()

    contentItem: AtlasImage { skin: bar.thumbLook.skin }

    NumberAnimation {
        id: fade

        target: bar
        property: "opacity"
        from: 1
        to: 0
        duration: 800
        easing.type: Easing.InQuint
    }
}
