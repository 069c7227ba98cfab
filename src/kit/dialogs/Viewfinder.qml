// The live picture of the device's camera, and the shutter.
pragma ComponentBehavior: Bound
import QtMultimedia
import QtQuick
import QtQuick.Templates as T
import Solk.Kit

Item {
    id: finder

    required property DrawnPhotoSource photoSource

    // Asked once: the first look at the devices announces a change, which would loop a binding.
    Component.onCompleted: {
        hasCamera.condition = devices.videoInputs.length > 0
        if (!hasCamera.condition)
            photoSource.reportUnavailable()
    }

    MediaDevices { id: devices }

    When {
        id: hasCamera

        Item {
            anchors.fill: parent

            CaptureSession {
                videoOutput: preview
                camera: Camera {
                    active: true
                    onErrorOccurred: finder.photoSource.reportUnavailable()
                }
                imageCapture: ImageCapture {
                    id: still

                    onImageCaptured: (request, frame) => finder.photoSource.pickFrame(frame)
                    onErrorOccurred: finder.photoSource.reportUnavailable()
                }
            }
            VideoOutput {
                id: preview

                width: finder.width
                height: finder.height - 160
            }
            T.AbstractButton {
                id: shutter

                x: (finder.width - width) / 2
                y: finder.height - 80 - height / 2
                width: 96
                height: 96
                enabled: still.readyForCapture
                opacity: enabled ? 1 : 0.4
                focusPolicy: Qt.NoFocus
                Accessible.role: Accessible.Button
                Accessible.name: "Shutter"
                onClicked: still.capture()

                background: RoundedBox {
                    radius: width / 2
                    color: "transparent"
                    outlineColor: "white"
                    outlineWidth: 5

                    RoundedBox {
                        anchors { fill: parent; margins: shutter.down ? 14 : 10 }
                        radius: width / 2
                    }
                }
            }
        }
    }
}
