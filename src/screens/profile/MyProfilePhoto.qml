// The user's photo, with the camera button and the gauge that tells what the profile still lacks.
import QtQuick
import Solk.Components
import Solk.Kit
import Solk.Profile

UserPhoto {
    id: photo

    required property MyProfileScreen screen

    url: screen.photoUrl
    profileMode: true
    isEnabled: false
    accessibleName: "Profile photo"

    ImageButton {
        x: 410
        y: 185
        upImage: "icon-camera"
        accessibleName: "Change photo"
        containmentMask: TouchMargin { size: Qt.size(70, 70) }
        onClicked: photo.screen.choosePhoto()
    }
    // The white label needs a plate, since the photo behind it may be light.
    AtlasImage {
        width: photo.width
        height: 54
        visible: gauge.visible
        name: "background-black"
        opacity: 0.35
    }
    TapArea {
        id: gauge

        x: 10
        width: bar.width
        height: 54
        visible: !photo.screen.isComplete
        accessibleName: "Profile completion"
        onTouchBegan: {
            missing.text = photo.screen.missingText()
            callout.open()
        }

        Label {
            y: 3
            styleName: "white_regular_label"
            text: "Profile " + photo.screen.completion + "% completed"
        }
        ProgressBar {
            id: bar

            y: 32
            width: 220
            height: 16
            to: 100
            value: photo.screen.completion
        }
    }
    Callout {
        id: callout

        origin: bar
        accessibleName: "Profile completion"

        Label {
            id: missing

            width: Math.min(implicitWidth, callout.maximumContentWidth)
            wrapMode: Text.Wrap
        }
    }
}
