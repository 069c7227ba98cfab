// A long plain text that scrolls.
import QtQuick
import Solk.Kit
import Solk.Theme

ScrollContainer {
    id: scroller

    property alias text: body.text
    property string styleName

    Label {
        id: body

        width: scroller.width
        look: Theme.look(Look.ScrollText, scroller.styleName, enabled)
        leftPadding: look.leftPadding
        topPadding: look.topPadding
        rightPadding: look.rightPadding
        bottomPadding: look.bottomPadding
        wrapMode: Text.Wrap
    }
}
