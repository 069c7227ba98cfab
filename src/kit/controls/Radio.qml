// The radio for the label at `index` of `choice`.
import QtQuick
import Solk.Kit
import Solk.Theme

ChoiceButton {
    kind: Look.Radio
    accessibleRole: Accessible.RadioButton
    Accessible.checkable: true
}
