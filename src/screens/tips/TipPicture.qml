// A tip's photo, which takes no room while there is none.
import QtQuick
import Solk.Components

PhotoContainer {
    property string source

    height: 210
    visible: source !== ""
    url: source !== "" ? source : null
    isEnabled: false
    accessibleName: "Photo"
}
