// A check box.
import QtQuick
import Solk.Kit
import Solk.Theme

Button {
    property Toggle toggle

    kind: Look.Check
    checkable: true
    checked: toggle?.checked ?? false
    accessibleRole: Accessible.CheckBox
    onToggled: if (toggle) toggle.checked = checked
}
