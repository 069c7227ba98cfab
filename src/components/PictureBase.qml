// What PhotoContainer and UserPhoto share: a placeholder that can be tapped. Children lie over the picture.
import QtQuick
import Solk.Kit

Item {
    id: base

    // Any text is loaded, and gives the default picture if that fails; null leaves the placeholder.
    property var url
    property string accessibleName
    // When false, touches go to whatever lies below, such as the row that the picture is on.
    property bool isEnabled: true
    // The picture hides the placeholder, which then needn't be painted.
    property bool covered: false

    signal triggered

    implicitWidth: 460
    implicitHeight: 230
    // A tappable picture is its button, which the captions over it go with.
    Accessible.role: isEnabled ? Accessible.Grouping : Accessible.Graphic
    Accessible.name: isEnabled ? "" : accessibleName

    AtlasImage {
        anchors.fill: parent
        visible: !base.covered
        name: "placeholder"
        grid: Qt.rect(8, 8, 16, 16)
    }
    TapArea {
        anchors.fill: parent
        visible: base.isEnabled
        accessibleName: base.accessibleName
        onTapped: base.triggered()
    }
}
