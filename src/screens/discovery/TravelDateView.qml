// A travel date under its caption. A touch opens the date picker.
import QtQuick
import Solk.Discovery
import Solk.Kit

TapArea {
    id: box

    required property TravelDate date

    width: 220
    height: labels.height
    onTouchBegan: date.pick()

    Column {
        id: labels

        anchors.horizontalCenter: parent.horizontalCenter
        padding: 5
        spacing: 4

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            styleName: "panel_label"
            text: box.accessibleName
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            styleName: "panel_value"
            text: box.date.text
        }
    }
}
