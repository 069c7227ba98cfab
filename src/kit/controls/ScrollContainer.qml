// Scrolls its children vertically, by finger and by wheel; sideways too once `contentWidth` is set.
import QtQuick
import QtQuick.Templates as T
import Solk.Kit

Flickable {
    id: scroller

    default property alias content: holder.data
    readonly property real maxVerticalScrollPosition: Math.max(0, contentHeight + bottomMargin - height)

    // Glides to the end, and follows it should the content grow on the way.
    function scrollToEnd(milliseconds: int) {
        glide.duration = milliseconds
        glide.to = maxVerticalScrollPosition
        glide.restart()
    }

    contentWidth: width - leftMargin - rightMargin
    contentHeight: holder.childrenRect.y + holder.childrenRect.height
    flickableDirection: Flickable.AutoFlickIfNeeded
    // At its end it leaves the touch to the scroller around it.
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    T.ScrollIndicator.vertical: SimpleScrollBar {}
    onDragStarted: glide.stop()
    onMaxVerticalScrollPositionChanged: if (glide.running) scrollToEnd(glide.duration)

    // Measuring the Flickable's own content item would be reported as a binding loop.
    Item {
        id: holder

        anchors.fill: parent
    }
    WheelScroller { flickable: scroller }
    NumberAnimation {
        id: glide

        target: scroller
        property: "contentY"
        easing.type: Easing.OutCubic
    }
}
