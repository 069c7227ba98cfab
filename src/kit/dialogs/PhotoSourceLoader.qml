// Loads a view of the photo source by its file name, so that the libraries it imports stay out of memory
// until the first photo, and a device without them can say so.
import QtQuick
import Solk.Kit

Loader {
    id: loader

    required property DrawnPhotoSource photoSource
    required property string view

    onStatusChanged: if (status === Loader.Error) loader.photoSource.reportUnavailable()
    Component.onCompleted: setSource(Qt.resolvedUrl(view), { photoSource: photoSource })
}
