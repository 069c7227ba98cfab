// The editor of an input of several lines. It scrolls, and keeps the cursor in view.
import QtQuick
import Solk.Kit
import Solk.Theme

ScrollContainer {
    id: scroller

    required property Look look
    property alias text: editor.text
    property alias preeditText: editor.preeditText
    property alias readOnly: editor.readOnly
    property alias inputMethodHints: editor.inputMethodHints
    property string accessibleName
    readonly property real textHeight: editor.implicitHeight

    signal edited(string edited)

    function follow(cursor: rect) {
        contentY = Math.min(cursor.y, Math.max(contentY, cursor.y + cursor.height - height))
    }

    contentHeight: editor.height

    TextEdit {
        id: editor

        width: scroller.width
        height: Math.max(implicitHeight, scroller.height)
        font: scroller.look.font
        color: scroller.look.color
        selectionColor: Theme.accentColor
        selectedTextColor: Theme.backgroundColor
        textFormat: TextEdit.PlainText
        wrapMode: TextEdit.Wrap
        focus: true
        activeFocusOnTab: !readOnly
        Accessible.role: Accessible.EditableText
        Accessible.name: scroller.accessibleName
        Accessible.multiLine: true
        Accessible.readOnly: readOnly
        // Showing a text normalises its line ends, which is no edit.
        onTextChanged: if (activeFocus) scroller.edited(text)
        onCursorRectangleChanged: if (activeFocus) scroller.follow(cursorRectangle)

        Tappable {
            anchors.fill: parent
            visible: !editor.activeFocus
            onTapped: position => {
                editor.cursorPosition = editor.positionAt(position.x, position.y)
                editor.forceActiveFocus(Qt.MouseFocusReason)
            }
        }
    }
}
