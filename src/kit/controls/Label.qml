// A plain text in one of the theme's label styles.
import QtQuick
import Solk.Theme

Text {
    property string styleName
    property Look look: Theme.look(Look.Label, styleName, enabled)

    font: look.font
    color: look.color
    textFormat: Text.PlainText
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
