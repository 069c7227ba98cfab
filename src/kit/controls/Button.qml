// A skinned button with a label and an icon; `checkable` makes it a toggle button. Check boxes, radios, tabs
// and list rows are buttons of other kinds.
import QtQuick
import QtQuick.Templates as T
import Solk.Kit
import Solk.Theme

T.AbstractButton {
    id: control

    property string styleName
    property int kind: Look.Button
    property bool selected: checked
    property string iconName: look.icon
    property string accessibleName: text
    // What a screen reader calls it. Qt writes a button's own role over Accessible.role once one is about.
    property int accessibleRole: Accessible.Button
    property alias wrapMode: label.wrapMode
    // Looks and reads as a heading that leads nowhere, such as a screen's title, yet can take the focus, which
    // a disabled control can't.
    property bool inert: false
    readonly property Look look: Theme.look(kind, styleName, enabled && !inert, down && !inert, selected)

    readonly property bool _iconPlaced: look.iconPosition.x > 0
    readonly property real _iconRoom: icon.width > 0 && !_iconPlaced ? icon.width + (text ? spacing : 0) : 0
    // A centred label that is short of room takes some from the padding before it shrinks.
    property real paddingSlack: look.centered ? Math.max(0, Math.min(leftPadding, rightPadding) - Theme.smallGutterSize) : 0
    property alias labelShrinksExactly: label.shrinksExactly

    implicitWidth: Math.max(look.width, Math.ceil(label.implicitWidth) + _iconRoom + leftPadding + rightPadding)
    implicitHeight: Math.max(look.height, Math.max(label.implicitHeight, icon.height) + topPadding + bottomPadding)
    // Negative until a user sets it, which then overrides the style on all sides.
    padding: -1
    verticalPadding: padding < 0 ? look.topPadding : padding
    horizontalPadding: padding
    leftPadding: horizontalPadding < 0 ? look.leftPadding : horizontalPadding
    rightPadding: horizontalPadding < 0 ? look.rightPadding : horizontalPadding
    spacing: look.gap
    focusPolicy: Qt.NoFocus
    hoverEnabled: false
    containmentMask: TouchMargin { size: control.look.touchSize }
    Accessible.role: accessibleRole
    Accessible.name: accessibleName
    Accessible.checked: selected

    background: AtlasImage { skin: control.look.skin }

    FittedText {
        id: label

        x: control.leftPadding - control.paddingSlack + (look.iconAtEnd ? 0 : control._iconRoom)
        y: control.topPadding + (control.height - control.topPadding - control.bottomPadding - height) / 2
        width: control.width - control.leftPadding - control.rightPadding + 2 * control.paddingSlack - control._iconRoom
        look: control.look
        text: control.text
    }
    AtlasImage {
        id: icon

        x: control._iconPlaced ? control.look.iconPosition.x
         : control.look.iconAtEnd ? control.width - control.rightPadding - width
         : label.x - control._iconRoom + (control.look.centered ? (label.width - label.contentWidth) / 2 : 0)
        y: control._iconPlaced ? control.look.iconPosition.y : (control.height - height) / 2
        name: control.iconName
        visible: control.look.iconVisible
    }
}
