import QtQuick
import Solk.Kit
import Solk.Screens
import Solk.Signin

LogoPanel {
    id: root

    required property SignUpStepTwo screen

    footer: FooterButton {
        text: "SIGN UP!"
        onClicked: root.screen.submit()
    }

    FormPanel {
        Label { text: "Step 2: your photo" }
        Bitmap {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 200
            height: 200
            visible: hasSource
            source: root.screen.photo
            Accessible.role: Accessible.Graphic
            Accessible.name: "Your photo"
        }
        Button {
            width: parent.width
            padding: 16
            iconName: "icon-gallery"
            text: "Select from Gallery"
            onClicked: root.screen.selectFromGallery()
        }
        Button {
            width: parent.width
            padding: 16
            iconName: "icon-camera"
            text: "Take a Selfie now!"
            onClicked: root.screen.takeSelfie()
        }
    }
}
