// A bar whose children stand in a row that scrolls sideways.
import QtQuick
import QtQuick.Templates as T
import Solk.Kit
import Solk.Theme

T.ToolBar {
    id: bar

    default property alias content: row.data
    readonly property Look look: Theme.look(Look.ScrollContainer, "toolbar-scroll-container")

    implicitWidth: Math.max(look.width, row.implicitWidth)
    implicitHeight: Math.max(look.height, row.implicitHeight)

    background: AtlasImage { skin: bar.look.skin }

    ScrollContainer {
        anchors.fill: parent
        contentWidth: row.width
        contentHeight: height
        T.ScrollIndicator.horizontal: SimpleScrollBar {}

        Row {
            id: row

            anchors.verticalCenter: parent.verticalCenter
            padding: bar.look.leftPadding
            spacing: bar.look.gap
        }
    }
}
