// The scrolling lines of a conversation. Only those in sight exist, so its length costs nothing.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Solk.Kit
import Solk.Messaging

ListView {
    id: list

    property alias ownPicture: ownPortrait.url
    property alias partyPicture: partyPortrait.url

    // Over the last page at most: the lines before it are never made.
    function glideToEnd() {
        if (dragging)
            return
        glide.stop()
        const start = contentY
        positionViewAtEnd()
        glide.to = contentY
        glide.from = Math.max(Math.min(start, contentY), contentY - height, originY)
        contentY = glide.from
        glide.start()
    }

    currentIndex: -1
    // Asked to show a row that doesn't exist yet, the list would make all its rows anew.
    displayMarginEnd: Math.max(0, height)
    cacheBuffer: 0
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    T.ScrollIndicator.vertical: SimpleScrollBar {}
    Accessible.role: Accessible.List
    onDragStarted: glide.stop()
    // The on-screen keyboard has come or gone.
    onHeightChanged: positionViewAtEnd()

    delegate: ChatLineView {
        width: list.width
        portrait: isOwn ? ownPortrait : partyPortrait
    }

    WheelScroller { flickable: list }
    NumberAnimation {
        id: glide

        target: list
        property: "contentY"
        duration: 500
        easing.type: Easing.OutCubic
        onFinished: list.positionViewAtEnd()
    }
    Item {
        parent: list
        visible: false

        ImageCacheLoader {
            id: ownPortrait

            width: 42
            height: 42
        }
        ImageCacheLoader {
            id: partyPortrait

            width: 42
            height: 42
        }
    }
}
