// A screen with a header, a footer, and between them its children, which scroll. All of it stays above the
// on-screen keyboard.
import QtQuick
import QtQuick.Templates as T
import Solk.Kit

Item {
    id: screen

    property alias header: page.header
    property alias footer: page.footer
    property alias background: page.background
    default property alias content: scroller.content
    // The height of the children, unless it is set.
    property alias contentHeight: scroller.contentHeight
    // The room between the header and the footer.
    readonly property real viewportHeight: scroller.height
    property alias scrollable: scroller.interactive
    property alias verticalScrollPosition: scroller.contentY
    readonly property real maxVerticalScrollPosition: scroller.maxVerticalScrollPosition

    // A scroll, by finger or by wheel, has come to rest.
    signal scrollComplete

    implicitWidth: Stage.width
    implicitHeight: Stage.height

    T.Page {
        id: page

        width: screen.width
        height: screen.height - Stage.keyboardOverlap

        ScrollContainer {
            id: scroller

            anchors.fill: parent
            boundsBehavior: Flickable.DragAndOvershootBounds
            onMovementEnded: screen.scrollComplete()
        }
    }
}
