pragma ComponentBehavior: Bound
import QtQuick
import Solk.Booking
import Solk.Kit
import Solk.Screens

BaseScreenView {
    id: root

    required property PaymentScreen screen

    component CardInput: Input {
        width: parent.width
        height: 48
        styleName: "small_input"
        // Keeps the card out of the keyboard's dictionary.
        inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhPreferNumbers
    }

    base: screen
    footer: FooterButton {
        visible: root.screen.ready
        text: "PAY"
        onClicked: root.screen.pay()
    }

    Column {
        x: 15
        width: parent.width - 2 * x
        visible: root.screen.ready
        topPadding: 10
        bottomPadding: 10
        spacing: 10

        Label {
            width: parent.width
            styleName: "green_label"
            text: root.screen.heading
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
        Grid {
            anchors.horizontalCenter: parent.horizontalCenter
            topPadding: 5
            bottomPadding: 10
            columns: 2
            columnSpacing: 150
            rowSpacing: 4
            horizontalItemAlignment: Grid.AlignHCenter
            verticalItemAlignment: Grid.AlignVCenter

            Label {
                styleName: "gray_label"
                text: "Total"
            }
            Label {
                styleName: "gray_label"
                text: "Click here for"
            }
            Label {
                styleName: "purple_large_label"
                text: root.screen.amount
            }
            ImageButton {
                width: implicitWidth / 2
                height: implicitHeight / 2
                upImage: "logo-paypal"
                accessibleName: "PayPal"
                onClicked: root.screen.payWithPayPal()
            }
        }
        Label {
            styleName: "gray_label"
            text: "Checkout"
        }
        Label {
            width: parent.width
            styleName: "gray_label"
            text: "Fill in your credit card information below to proceed with payment (Only VISA or MASTERCARD, for other cards use PayPal"
            wrapMode: Text.Wrap
        }
        CardInput {
            field: root.screen.holder
            prompt: "Card holder name*"
            inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
            onAccepted: number.forceActiveFocus()
        }
        CardInput {
            id: number

            field: root.screen.number
            prompt: "Card number*"
            onAccepted: expiration.forceActiveFocus()
        }
        CardInput {
            id: expiration

            field: root.screen.expiration
            prompt: "Expiration date (MM/YY)*"
            onAccepted: securityCode.forceActiveFocus()
        }
        CardInput {
            id: securityCode

            field: root.screen.securityCode
            prompt: "Security code*"
        }
    }
}
