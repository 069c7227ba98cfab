// A number between a minus and a plus button. It can't be typed.
import QtQuick
import Solk.Kit
import Solk.Theme

Item {
    id: stepper

    property NumberField field
    property string accessibleName
    readonly property int value: field?.value ?? 0
    readonly property Look look: Theme.look(Look.TextInput, "numeric-stepper-text-input", enabled)

    component StepButton: Button {
        property NumberField field
        property int step
        // It stays down while the finger slides off it.
        property bool held

        width: look.width
        down: held
        onPressed: held = true
        onReleased: held = false
        onCanceled: held = false
        onClicked: if (field) field.value += step
    }

    implicitWidth: minus.width + look.width + plus.width
    implicitHeight: look.height
    Accessible.role: Accessible.SpinBox
    Accessible.name: accessibleName
    Accessible.onDecreaseAction: minus.clicked()
    Accessible.onIncreaseAction: plus.clicked()

    // In the order drawn, so that a screen reader meets the count between the two buttons.
    StepButton {
        id: minus

        height: stepper.height
        styleName: "numeric-stepper-decrement-button"
        text: "-"
        field: stepper.field
        step: -1
    }
    AtlasImage {
        x: minus.width
        width: plus.x - x
        height: stepper.height
        skin: stepper.look.skin

        FittedText {
            anchors.fill: parent
            look: stepper.look
            text: stepper.value
            // A review of the screen reads the count where it is drawn, with what it counts, as "Visitor 2";
            // a reader hears of each step by the change of this name.
            Accessible.role: Accessible.StaticText
            Accessible.name: stepper.accessibleName ? stepper.accessibleName + " " + text : text
        }
    }
    StepButton {
        id: plus

        x: stepper.width - width
        height: stepper.height
        styleName: "numeric-stepper-increment-button"
        text: "+"
        field: stepper.field
        step: 1
    }
}
