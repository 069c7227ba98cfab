// One symbol for each of `count` pages, that of `currentIndex` marked. A tap picks a page.
import QtQuick
import QtQuick.Templates as T
import Solk.Kit
import Solk.Theme

T.PageIndicator {
    id: control

    property string styleName
    property string accessibleName
    readonly property Look look: Theme.look(Look.PageIndicator, styleName)

    implicitWidth: implicitContentWidth + 2 * padding
    implicitHeight: implicitContentHeight + 2 * padding
    padding: look.leftPadding
    interactive: true
    containmentMask: TouchMargin { size: control.look.touchSize }
    Accessible.role: Accessible.Indicator
    Accessible.name: accessibleName

    contentItem: Row {
        spacing: control.look.gap

        Repeater {
            model: control.count

            AtlasImage {
                required property int index
                readonly property Look look: Theme.look(Look.PageIndicator, control.styleName, true, false,
                                                        index === control.currentIndex)

                name: look.icon
            }
        }
    }
}
