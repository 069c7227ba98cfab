// A scrolling list that makes rows only for the part that shows.
import QtQuick
import QtQuick.Templates as T
import Solk.Kit
import Solk.Theme

ListView {
    id: list

    property string styleName
    property int kind: Look.ListBox
    // The width of a row that fills the list.
    readonly property real rowWidth: width - leftMargin - rightMargin
    readonly property Look look: Theme.look(kind, styleName)

    implicitWidth: look.width
    implicitHeight: look.height
    leftMargin: look.leftPadding
    topMargin: look.topPadding
    rightMargin: look.rightPadding
    bottomMargin: look.bottomPadding
    contentWidth: rowWidth
    currentIndex: -1
    clip: true
    T.ScrollIndicator.vertical: SimpleScrollBar {}
    Accessible.role: Accessible.List

    WheelScroller { flickable: list }
    AtlasImage {
        parent: list
        anchors.fill: parent
        z: -1
        skin: list.look.skin
    }
}
