import QtQuick
import Solk.Kit
import Solk.Signin

LogoPanel {
    id: root

    required property LoginScreen screen

    footer: HtmlText {
        implicitHeight: 70
        visible: root.screen.offering
        html: root.screen.termsHtml
    }

    Column {
        width: parent.width
        spacing: 16
        visible: root.screen.offering

        ImageButton {
            anchors.right: parent.right
            upImage: "button-skip"
            accessibleName: "Skip"
            onClicked: root.screen.skip()
        }
        Button {
            width: parent.width
            height: 75
            styleName: "danger-button"
            iconName: "icon-facebook"
            text: "Sign in with Facebook"
            onClicked: root.screen.signInWithFacebook()
        }
        Button {
            width: parent.width
            height: 75
            styleName: "call-to-action-button"
            iconName: "icon-email"
            text: "Sign in using email"
            onClicked: root.screen.signInWithEmail()
        }
        Button {
            width: parent.width
            height: 75
            text: "New user"
            onClicked: root.screen.signUp()
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.screen.release
        }
    }
}
