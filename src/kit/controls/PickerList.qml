// A button that shows the selected label of a choice, or the prompt, and opens the list of labels: in the
// middle of a phone's stage, in a callout on a tablet.
pragma ComponentBehavior: Bound
import QtQuick
import Solk.Kit
import Solk.Theme

Item {
    id: picker

    property Choice choice
    property string prompt
    property string styleName
    // What a screen reader calls it; once something is chosen, it reads the choice after it.
    property string accessibleName
    readonly property alias text: button.text
    readonly property Look look: Theme.look(Look.PickerList, styleName)
    property bool _open

    implicitWidth: button.implicitWidth
    implicitHeight: button.implicitHeight

    Button {
        id: button

        anchors.fill: parent
        styleName: "picker-list-button"
        text: picker.choice?.selectedLabel || picker.prompt
        accessibleRole: Accessible.ComboBox
        accessibleName: picker.accessibleName === "" ? text
                        : picker.choice?.selectedLabel ? picker.accessibleName + ": " + picker.choice.selectedLabel
                        : picker.accessibleName
        // The focus comes back here when the list closes, where a screen reader reads the choice.
        onClicked: picker._open = true
    }
    When {
        condition: picker._open && !Stage.isTablet

        ModalPopup {
            opened: true
            closesOnTapOutside: true
            accessibleName: picker.accessibleName || picker.prompt
            onDismissed: picker._open = false

            AtlasImage {
                width: Stage.width - 2 * Theme.gutterSize
                height: Math.min(rows.rowsHeight + 2 * picker.look.topPadding, Stage.height - 2 * Theme.gutterSize)
                skin: picker.look.skin

                PickerRows {
                    id: rows

                    anchors.fill: parent
                    anchors.margins: picker.look.topPadding
                    choice: picker.choice
                    onPicked: picker._open = false
                }
            }
        }
    }
    When {
        condition: picker._open && Stage.isTablet

        Callout {
            opened: true
            origin: picker
            accessibleName: picker.accessibleName || picker.prompt
            contentWidth: Theme.popUpFillSize
            contentHeight: Math.min(calloutRows.rowsHeight, Theme.popUpFillSize)
            onDismissed: picker._open = false

            PickerRows {
                id: calloutRows

                anchors.fill: parent
                choice: picker.choice
                onPicked: picker._open = false
            }
        }
    }
}
