// The label of a control: one line that shrinks, and is cut short as a last resort, to stay in its width.
import QtQuick
import Solk.Theme

Text {
    required property Look look

    font: look.font
    color: look.color
    textFormat: Text.PlainText
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: 15
    elide: Text.ElideRight
    horizontalAlignment: look.centered ? Text.AlignHCenter : Text.AlignLeft
    verticalAlignment: Text.AlignVCenter
}
