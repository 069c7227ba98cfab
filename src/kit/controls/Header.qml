// A bar with items at the left and the right, and a title or items in the middle.
import QtQuick
import QtQuick.Templates as T
import Solk.Kit
import Solk.Theme

T.ToolBar {
    id: header

    property string styleName
    property alias title: title.text
    property alias leftItems: left.data
    property alias centerItems: center.data
    property alias rightItems: right.data
    readonly property Look look: Theme.look(Look.Header, styleName)

    implicitWidth: look.width
    implicitHeight: Math.max(look.height, Math.max(left.height, center.height, right.height) + 2 * padding)
    padding: look.leftPadding
    spacing: look.gap

    background: AtlasImage { skin: header.look.skin }

    FittedText {
        id: title

        anchors.centerIn: parent
        width: parent.width - 2 * (Math.max(left.width, right.width) + header.spacing)
        look: header.look
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Row {
        id: center

        anchors.centerIn: parent
        spacing: header.spacing
    }
    Row {
        id: left

        anchors.verticalCenter: parent.verticalCenter
        spacing: header.spacing
    }
    Row {
        id: right

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: header.spacing
    }
}
