// The label of a control: one line that shrinks, and is cut short as a last resort, to stay in its width.
import QtQuick
import Solk.Theme

Text {
    required property Look look
    // Shrinks as a whole, by no more than it must to fit, where a smaller font would come in whole sizes only.
    property bool shrinksExactly

    font: look.font
    color: look.color
    textFormat: Text.PlainText
    fontSizeMode: shrinksExactly ? Text.FixedSize : Text.HorizontalFit
    minimumPixelSize: 15
    elide: shrinksExactly ? Text.ElideNone : Text.ElideRight
    scale: shrinksExactly && implicitWidth > width ? width / implicitWidth : 1
    horizontalAlignment: look.centered ? Text.AlignHCenter : Text.AlignLeft
    verticalAlignment: Text.AlignVCenter
}
