// One symbol for each of `count` pages, that of `currentIndex` marked. A tap turns one page towards it.
pragma ComponentBehavior: Bound
import QtQuick
import Solk.Kit
import Solk.Theme

Tappable {
    id: control

    property int count
    property int currentIndex
    property string styleName
    property string accessibleName
    readonly property Look look: Theme.look(Look.PageIndicator, styleName)
    readonly property Look currentLook: Theme.look(Look.PageIndicator, styleName, true, false, true)

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight
    containmentMask: TouchMargin { size: control.look.touchSize }
    Accessible.role: Accessible.Indicator
    Accessible.name: accessibleName
    onTapped: position => {
        const current = symbols.itemAt(currentIndex)
        if (current && position.x < row.x + current.x)
            currentIndex = Math.max(0, currentIndex - 1)
        else if (current && position.x > row.x + current.x + current.width)
            currentIndex = Math.min(count - 1, currentIndex + 1)
    }

    Row {
        id: row

        anchors.centerIn: parent
        padding: control.look.leftPadding
        spacing: control.look.gap

        Repeater {
            id: symbols

            model: control.count

            AtlasImage {
                required property int index

                name: index === control.currentIndex ? control.currentLook.icon : control.look.icon
            }
        }
    }
}
