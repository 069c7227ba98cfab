// A control of the checkout's form under its caption.
import QtQuick
import Solk.Kit

Column {
    property alias caption: label.text

    spacing: 4

    Label {
        id: label

        styleName: "gray_label"
    }
}
