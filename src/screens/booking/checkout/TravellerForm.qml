// What the checkout asks of the traveller. The discount code, the phone and the last text are not sent.
pragma ComponentBehavior: Bound
import QtQuick
import Solk.Booking
import Solk.Kit

Column {
    id: root

    required property CheckoutScreen screen
    readonly property real controlHeight: 44

    component Entry: CheckoutField {
        id: entry

        property alias field: input.field
        property alias prompt: input.prompt
        property alias inputMethodHints: input.inputMethodHints

        width: parent.width

        Input {
            id: input

            width: entry.width
            height: root.controlHeight
            styleName: "small_input2"
            accessibleName: entry.caption
        }
    }

    spacing: 12

    Entry {
        caption: "Name*"
        field: root.screen.name
    }
    Entry { caption: "Discount code" }
    Row {
        spacing: 10

        Entry {
            width: root.width - age.width - 10
            caption: "Phone*"
            prompt: "country + city + number"
            field: root.screen.phone
            inputMethodHints: Qt.ImhDialableCharactersOnly
        }
        CheckoutField {
            id: age

            caption: "Age"

            PickerList {
                width: 160
                height: root.controlHeight
                choice: root.screen.age
                prompt: "Select"
                accessibleName: "Age"
            }
        }
    }
    Entry {
        caption: "Occupation*"
        field: root.screen.occupation
    }
    Entry {
        caption: "Traveling with"
        field: root.screen.travelingWith
    }
    CheckoutField {
        id: source

        caption: "Where did you hear about us"

        PickerList {
            width: root.width
            height: root.controlHeight
            choice: root.screen.trafficSource
            prompt: "Select one:"
            accessibleName: source.caption
        }
    }
    CheckoutField {
        id: remarks

        caption: "Anything to add"

        TextArea {
            width: root.width
            height: 120
            accessibleName: remarks.caption
        }
    }
    Row {
        spacing: 10

        Check {
            id: terms

            width: root.controlHeight
            anchors.verticalCenter: parent.verticalCenter
            toggle: root.screen.terms
            accessibleName: "I agree"
        }
        HtmlText {
            width: root.width - terms.width - 10
            anchors.verticalCenter: parent.verticalCenter
            html: root.screen.termsHtml
            fontSize: 18
            horizontalAlignment: Text.AlignLeft
        }
    }
}
