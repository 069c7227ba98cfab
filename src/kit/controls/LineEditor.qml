// The editor of an input of one line.
import QtQuick
import Solk.Kit
import Solk.Theme

TextInput {
    id: editor

    required property Look look

    font: look.font
    color: look.color
    selectionColor: Theme.accentColor
    selectedTextColor: Theme.backgroundColor
    verticalAlignment: TextInput.AlignVCenter
    // At rest a long text shows its beginning.
    autoScroll: activeFocus
    clip: contentWidth > width
    focus: true
    activeFocusOnTab: !readOnly

    onActiveFocusChanged: if (!activeFocus) ensureVisible(0)

    Tappable {
        anchors.fill: parent
        visible: !editor.activeFocus
        onTapped: position => {
            editor.cursorPosition = editor.positionAt(position.x, position.y)
            editor.forceActiveFocus(Qt.MouseFocusReason)
        }
    }
}
