// A month's calendar, the time of day, or both.
pragma ComponentBehavior: Bound
import QtQuick
import Solk.Kit

DialogCard {
    id: dialog

    required property DrawnDatePicker picker
    readonly property real cellWidth: contentWidth / 7
    // Six weeks fit on the shortest stage.
    readonly property real cellHeight: Math.min(56, (Stage.height - 380) / 6)

    cardWidth: 454
    padding: 24
    spacing: 8
    Accessible.role: Accessible.Dialog
    Accessible.name: "Date picker"

    DialogText {
        leftPadding: 12
        text: dialog.picker.heading
        strong: true
        font.pixelSize: 32
    }
    Column {
        visible: dialog.picker.asksDate

        DialogStepper {
            width: dialog.contentWidth
            unit: "month"
            text: dialog.picker.month
            onStepped: direction => dialog.picker.addMonths(direction)
        }
        Row {
            Repeater {
                model: dialog.picker.weekdays

                DialogText {
                    required property string modelData

                    width: dialog.cellWidth
                    height: 34
                    text: modelData
                    opacity: 0.65
                    font.pixelSize: 19
                    horizontalAlignment: Text.AlignHCenter
                }
            }
        }
        Item {
            width: dialog.contentWidth
            height: 6 * dialog.cellHeight

            Repeater {
                model: dialog.picker.daysInMonth

                DialogButton {
                    required property int index
                    readonly property int day: index + 1
                    readonly property int cell: dialog.picker.firstColumn + index

                    x: cell % 7 * dialog.cellWidth + (dialog.cellWidth - width) / 2
                    y: Math.floor(cell / 7) * dialog.cellHeight
                    width: dialog.cellHeight
                    height: dialog.cellHeight
                    text: day
                    filled: day === dialog.picker.day
                    strong: filled || day === dialog.picker.today
                    color: strong ? DialogLook.accent : DialogLook.ink
                    onClicked: dialog.picker.selectDay(day)
                }
            }
        }
    }
    Row {
        visible: dialog.picker.asksTime

        DialogStepper {
            width: dialog.contentWidth / 2
            unit: "hour"
            text: dialog.picker.hour + " h"
            onStepped: direction => dialog.picker.addMinutes(60 * direction)
        }
        DialogStepper {
            width: dialog.contentWidth / 2
            unit: "minute"
            text: dialog.picker.minute + " min"
            onStepped: direction => dialog.picker.addMinutes(direction)
        }
    }
    Row {
        x: dialog.contentWidth - width
        spacing: 8

        DialogButton {
            text: "Cancel"
            onClicked: dialog.picker.removePicker()
        }
        DialogButton {
            text: "OK"
            filled: true
            onClicked: dialog.picker.accept()
        }
    }
    ModalFocus { target: dialog }
}
