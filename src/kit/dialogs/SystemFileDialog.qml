// The system's file dialog, standing in for a photo library.
import QtQuick
import QtQuick.Dialogs
import Solk.Kit

Item {
    id: library

    required property DrawnPhotoSource photoSource

    FileDialog {
        title: "Select a photo"
        nameFilters: [library.photoSource.fileFilter]
        currentFolder: library.photoSource.folder
        onAccepted: library.photoSource.pickFile(selectedFile)
        onRejected: library.photoSource.cancel()
        Component.onCompleted: open()
    }
}
