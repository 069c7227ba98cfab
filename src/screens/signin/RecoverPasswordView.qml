import QtQuick
import Solk.Kit
import Solk.Screens
import Solk.Signin

SwipeArea {
    id: root

    required property RecoverPasswordScreen screen

    onSwipedRight: screen.goBack()

    LogoPanel {
        anchors.fill: parent
        footer: FooterButton {
            text: "SEND RESET PASSWORD EMAIL"
            onClicked: root.screen.submit()
        }

        FormPanel {
            Label { text: "Forgot your password?" }
            FormInput {
                field: root.screen.email
                prompt: "Email"
                inputMethodHints: Qt.ImhEmailCharactersOnly
                onAccepted: root.screen.submit()
            }
        }
    }
}
