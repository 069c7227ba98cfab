import QtQuick
import Solk.Kit
import Solk.Screens
import Solk.Signin

SwipeArea {
    id: root

    required property SignUpStepOne screen

    onSwipedRight: screen.goBack()

    LogoPanel {
        anchors.fill: parent
        footer: FooterButton {
            text: "SIGN ME UP!"
            onClicked: root.screen.submit()
        }

        FormPanel {
            FormInput {
                field: root.screen.firstName
                prompt: "First name"
                onAccepted: lastName.forceActiveFocus()
            }
            FormInput {
                id: lastName

                field: root.screen.lastName
                prompt: "Last name"
                onAccepted: email.forceActiveFocus()
            }
            FormInput {
                id: email

                field: root.screen.email
                prompt: "Email address"
                inputMethodHints: Qt.ImhEmailCharactersOnly
                onAccepted: password.forceActiveFocus()
            }
            FormInput {
                id: password

                field: root.screen.password
                prompt: "Password"
                password: true
                onAccepted: root.screen.submit()
            }
        }
    }
}
