// A framed box with a title, whose children scroll.
import QtQuick
import QtQuick.Templates as T
import Solk.Kit
import Solk.Theme

T.Page {
    id: panel

    property string styleName
    property int kind: Look.Panel
    property alias headerStyleName: header.styleName
    default property alias content: scroller.content
    readonly property Look look: Theme.look(kind, styleName)

    implicitWidth: Stage.width - 2 * Theme.gutterSize
    implicitHeight: implicitHeaderHeight + scroller.contentHeight + topPadding + bottomPadding
                    + (footer ? implicitFooterHeight + spacing : 0) + spacing
    leftPadding: look.leftPadding
    topPadding: look.topPadding
    rightPadding: look.rightPadding
    bottomPadding: look.bottomPadding
    spacing: look.gap
    Accessible.role: Accessible.Pane
    Accessible.name: title

    background: AtlasImage { skin: panel.look.skin }
    header: Header {
        id: header

        styleName: "panel-header"
        title: panel.title
    }

    ScrollContainer {
        id: scroller

        anchors.fill: parent
    }
}
