// A value between a step back and a step forward.
import QtQuick
import Solk.Kit

Item {
    id: stepper

    property alias text: label.text
    // What one step is, for the buttons' spoken names.
    required property string unit

    signal stepped(int direction)

    height: 56

    component Arrow: DialogButton {
        width: 56
        font.pixelSize: 38
        bottomPadding: 6
    }

    Arrow {
        text: "‹"
        Accessible.name: "Previous " + stepper.unit
        onClicked: stepper.stepped(-1)
    }
    DialogText {
        id: label

        anchors.centerIn: parent
        strong: true
    }
    Arrow {
        anchors.right: parent.right
        text: "›"
        Accessible.name: "Next " + stepper.unit
        onClicked: stepper.stepped(1)
    }
}
