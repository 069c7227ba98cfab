import QtQuick
import Solk.Kit
import Solk.Screens
import Solk.Signin

SwipeArea {
    id: root

    required property LoginEmailScreen screen

    onSwipedRight: screen.goBack()

    LogoPanel {
        anchors.fill: parent
        footer: FooterButton {
            text: "SIGN IN"
            onClicked: root.screen.submit()
        }

        FormPanel {
            Label { text: "Log in" }
            FormInput {
                field: root.screen.email
                prompt: "Email"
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

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 20

            Check {
                id: rememberMe

                styleName: "gray_check"
                text: "Remember me"
                toggle: root.screen.rememberMe
            }
            TapArea {
                width: forgotten.width
                height: rememberMe.height
                accessibleName: forgotten.text
                onTouchBegan: root.screen.recover()

                Label {
                    id: forgotten

                    anchors.verticalCenter: parent.verticalCenter
                    styleName: "purple_medium_label"
                    text: "Forgot your password?"
                }
            }
        }
    }
}
