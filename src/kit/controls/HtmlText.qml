// A block of the app's own HTML, whose links open in the browser. Never give it a server's or a user's text.
import QtQuick
import Solk.Kit
import Solk.Theme

Item {
    id: block

    property alias html: body.text
    property int fontSize: look.font.pixelSize
    property alias color: body.color
    property alias horizontalAlignment: body.horizontalAlignment
    readonly property Look look: Theme.look(Look.HtmlText)

    implicitWidth: look.width
    implicitHeight: Math.max(look.height, body.implicitHeight)
    Accessible.role: Accessible.StaticText
    Accessible.name: links.withoutMarkup(html)

    Text {
        id: body

        anchors.centerIn: parent
        width: Math.min(block.width, block.look.width)
        font.family: block.look.font.family
        font.hintingPreference: Font.PreferNoHinting
        font.pixelSize: block.fontSize
        color: block.look.color
        linkColor: Theme.accentColor
        textFormat: Text.RichText
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter

        LinkArea {
            id: links

            anchors.fill: parent
            anchors.margins: -2
        }
    }
}
