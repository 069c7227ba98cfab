// Scrolls its children vertically, by finger and by wheel; sideways too once `contentWidth` is set.
import QtQuick
import QtQuick.Templates as T
import Solk.Kit

Flickable {
    id: scroller

    readonly property real maxVerticalScrollPosition: Math.max(0, contentHeight + bottomMargin - height)

    // Glides to the end, and follows it should the content grow on the way.
    function scrollToEnd(milliseconds: int) {
        glide.duration = milliseconds
        glide.to = maxVerticalScrollPosition
        glide.restart()
    }

    contentWidth: width - leftMargin - rightMargin
    contentHeight: contentItem.childrenRect.y + contentItem.childrenRect.height
    flickableDirection: Flickable.AutoFlickIfNeeded
    // At its end it leaves the touch to the scroller around it.
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    T.ScrollIndicator.vertical: SimpleScrollBar {}
    onDragStarted: glide.stop()
    onMaxVerticalScrollPositionChanged: if (glide.running) scrollToEnd(glide.duration)

    WheelScroller { flickable: scroller }
    NumberAnimation {
        id: glide

        target: scroller
        property: "contentY"
        easing.type: Easing.OutCubic
    }
}
