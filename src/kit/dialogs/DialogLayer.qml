// Shows the drawn spinner, toast, alert, date picker and photo source of the running platform, above
// everything else. The shell holds one.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Solk.Kit

DialogHost {
    id: host

    readonly property bool alerting: dialogs?.alertVisible ?? false
    readonly property bool spinning: dialogs?.spinnerVisible ?? false
    // Qt keeps pop-ups in an overlay just above 1,000,000.
    readonly property int topmost: 2000000

    // A pop-up itself, as only another pop-up can keep every finger from those that are open.
    T.Popup {
        parent: T.Overlay.overlay
        z: host.topmost
        width: Stage.width
        height: Stage.height
        visible: host.modal
        modal: true
        dim: false
        closePolicy: T.Popup.NoAutoClose

        Item {
            anchors.fill: parent
            enabled: !host.spinning && !host.alerting

            When {
                condition: host.datePicker?.open ?? false

                DatePickerDialog { picker: host.datePicker }
            }
            When {
                condition: host.photoSource?.cameraOpen ?? false

                CameraDialog { photoSource: host.photoSource }
            }
            When {
                condition: host.photoSource?.libraryOpen ?? false

                PhotoLibrary { photoSource: host.photoSource }
            }
        }
        When {
            condition: host.spinning

            SpinnerDialog { text: host.dialogs.spinnerText }
        }
        When {
            condition: host.alerting

            AlertDialog { dialogs: host.dialogs }
        }
    }

    Item {
        parent: host.Window.contentItem
        z: host.topmost

        When {
            condition: (host.dialogs?.toast ?? "") !== ""

            Toast { text: host.dialogs.toast }
        }
    }

    When {
        condition: host.photoSource?.fileDialogOpen ?? false

        PhotoSourceLoader {
            photoSource: host.photoSource
            view: "SystemFileDialog.qml"
        }
    }
}
