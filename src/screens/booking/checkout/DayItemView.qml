pragma ComponentBehavior: Bound
import QtQuick
import Solk.Booking
import Solk.Kit

Column {
    id: root

    required property DayItem item
    readonly property real radioScale: 0.75

    spacing: 8
    // Each day's controls go together, for a screen reader to tell them from the next day's.
    Accessible.role: Accessible.Grouping

    Label { text: "Day" }
    Row {
        spacing: 10

        CheckoutField {
            id: date

            caption: "Date:"

            TapArea {
                width: 150
                height: dateInput.height
                // A screen reader reads a button by its name alone, so the name carries the date that it shows.
                accessibleName: root.item.dateSchedule ? "Date: " + root.item.dateSchedule : "Date"
                onTouchBegan: root.item.pickDate()

                Input {
                    id: dateInput

                    width: parent.width
                    height: 44
                    enabled: false
                    styleName: "small_input2"
                    text: root.item.dateSchedule
                    accessibleName: "Chosen date"
                }
                AtlasImage {
                    x: parent.width - width - 10
                    width: 20
                    height: 20
                    anchors.verticalCenter: parent.verticalCenter
                    name: "icon-calendar"
                }
            }
        }
        CheckoutField {
            caption: "Period:"

            Item {
                width: root.width - date.width - 10
                height: dateInput.height

                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    scale: Math.min(root.radioScale, parent.width / width)
                    transformOrigin: Item.Left
                    spacing: 10

                    Radio { choice: root.item.period; index: 0 }
                    Radio { choice: root.item.period; index: 1 }
                    Radio { choice: root.item.period; index: 2 }
                }
            }
        }
    }
    Item {
        width: root.width
        height: party.height

        Row {
            id: party

            spacing: 20

            CheckoutField {
                caption: "Visitor"

                NumericStepper {
                    id: visitors

                    field: root.item.visitorsField
                    accessibleName: "Visitor"
                }
            }
            CheckoutField {
                caption: "Children"

                NumericStepper {
                    field: root.item.childrenField
                    accessibleName: "Children"
                }
            }
        }
        TapArea {
            width: visitors.height
            height: visitors.height
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            accessibleName: "Delete day"
            onTapped: root.item.deleteMe()

            AtlasImage {
                anchors.centerIn: parent
                name: "icon-garbage"
            }
        }
    }
    Item {
        width: root.width
        height: 10

        Rectangle {
            width: parent.width
            height: 1
            anchors.bottom: parent.bottom
            color: "black"
            opacity: 0.15
        }
    }
}
