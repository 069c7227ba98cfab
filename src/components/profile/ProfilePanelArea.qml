// Where the panel of a profile's selected tab shows. Make each panel under a `When`, or hide the others.
import QtQuick
import Solk.Kit

ScrollContainer {
    id: area

    required property Choice tabs
    // The height that the page has left. With too little the panel takes its own, and the whole page scrolls.
    required property real room
    default property alias panels: column.data
    readonly property int tab: tabs?.selectedIndex ?? 0

    width: parent?.width ?? 0
    height: room >= 280 ? room : contentHeight
    contentHeight: column.height
    onTabChanged: contentY = 0

    Column {
        id: column

        width: area.width
    }
}
