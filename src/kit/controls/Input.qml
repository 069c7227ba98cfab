// A text input of one line, or of several with `multiline`. It edits `field`, or else its own `text`.
pragma ComponentBehavior: Bound
import QtQuick
import Solk.Kit
import Solk.Theme

FocusScope {
    id: control

    property TextField field
    // What it edits when it edits no field. A field's own text stays out of the script engine, whatever its
    // length: the editor takes the field's beginning.
    property string text
    property string prompt
    property string styleName
    property int kind: Look.TextInput
    property bool password
    property bool multiline
    property bool readOnly
    // Chooses the on-screen keyboard, such as Qt.ImhEmailCharactersOnly.
    property int inputMethodHints: multiline ? Qt.ImhNone : Qt.ImhNoAutoUppercase
    property string accessibleName: prompt
    property real rightPadding: look.rightPadding
    readonly property Look look: Theme.look(kind, styleName, enabled, activeFocus)
    // The height at which a multiline input shows all of its text.
    readonly property real fittingHeight: _blockHeight + 2 * look.topPadding
    property real _blockHeight
    // The on-screen keyboard holds letters that are not yet part of the text.
    property bool _composing
    readonly property string _shownText: field ? field.shownText : text
    readonly property string _shownLine: field ? field.shownLine : text

    // Return was pressed in an input of one line.
    signal accepted

    function _edit(edited: string) {
        if (field)
            field.text = edited
        else
            text = edited
    }

    implicitWidth: look.width
    implicitHeight: look.height

    AtlasImage {
        anchors.fill: parent
        skin: control.look.skin
    }
    AtlasImage {
        id: icon

        x: control.look.leftPadding
        y: (control.height - height) / 2
        name: control.look.icon
    }
    // The focus comes with a tap, not with a press, so that a scroll may start on an input.
    Tappable {
        anchors.fill: parent
        containmentMask: TouchMargin { size: control.look.touchSize }
        onTapped: control.forceActiveFocus(Qt.MouseFocusReason)

        FittedText {
            anchors.fill: editorBox
            anchors.rightMargin: control.look.leftPadding - control.rightPadding
            // Its beginning tells as well as the whole text, which may be huge.
            visible: control._shownLine === "" && !control._composing
            look: Theme.look(Look.TextRenderer)
            text: control.prompt
            // A hint must not pass for something typed.
            opacity: 0.65
            // The editor carries it as its name.
            Accessible.ignored: true
            fontSizeMode: Text.Fit
            wrapMode: control.multiline ? Text.Wrap : Text.NoWrap
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: control.multiline ? Text.AlignTop : Text.AlignVCenter
        }
        Item {
            id: editorBox

            x: icon.x + (icon.width > 0 ? icon.width + control.look.gap : 0)
            y: control.multiline ? control.look.topPadding : 0
            width: control.width - x - control.rightPadding
            height: control.height - 2 * y

            When {
                condition: !control.multiline

                LineEditor {
                    width: editorBox.width
                    height: editorBox.height
                    text: control._shownLine
                    look: control.look
                    echoMode: control.password ? TextInput.Password : TextInput.Normal
                    inputMethodHints: control.inputMethodHints
                    readOnly: control.readOnly
                    // Qt's own editor, so that a screen reader hears a password as dots, and can edit.
                    Accessible.role: Accessible.EditableText
                    Accessible.name: control.accessibleName
                    Accessible.readOnly: control.readOnly
                    onPreeditTextChanged: control._composing = preeditText !== ""
                    onTextEdited: control._edit(text)
                    onAccepted: control.accepted()
                }
            }
            When {
                condition: control.multiline

                BlockEditor {
                    width: editorBox.width
                    height: editorBox.height
                    text: control._shownText
                    look: control.look
                    inputMethodHints: control.inputMethodHints
                    readOnly: control.readOnly
                    accessibleName: control.accessibleName
                    onPreeditTextChanged: control._composing = preeditText !== ""
                    onTextHeightChanged: control._blockHeight = textHeight
                    Component.onCompleted: control._blockHeight = textHeight
                    onEdited: edited => control._edit(edited)
                }
            }
        }
    }
}
