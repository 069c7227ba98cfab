// The photos and folders of one folder, as a grid of thumbnails.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Solk.Kit

Rectangle {
    id: library

    required property DrawnPhotoSource photoSource

    anchors.fill: parent
    color: DialogLook.paper

    DialogButton {
        x: 4
        y: 16
        text: "‹ Up"
        Accessible.name: "Up"
        onClicked: library.photoSource.openParentFolder()
    }
    DialogText {
        anchors.horizontalCenter: parent.horizontalCenter
        height: grid.y
        text: "Select a photo"
        strong: true
        font.pixelSize: 26
        verticalAlignment: Text.AlignVCenter
    }
    DialogButton {
        x: parent.width - width - 4
        y: 16
        text: "Cancel"
        onClicked: library.photoSource.cancel()
    }
    DialogText {
        anchors.centerIn: parent
        visible: grid.count === 0
        text: "No photos in this folder"
    }

    GridView {
        id: grid

        anchors { fill: parent; topMargin: 88; leftMargin: 4; rightMargin: 4 }
        cellWidth: width / 3
        cellHeight: cellWidth + 34
        clip: true
        model: library.photoSource.entries

        delegate: T.AbstractButton {
            id: cell

            required property var modelData

            width: grid.cellWidth
            height: grid.cellHeight
            opacity: down ? 0.6 : 1
            focusPolicy: Qt.NoFocus
            Accessible.role: Accessible.Button
            Accessible.name: modelData.name
            onClicked: modelData.isFolder ? library.photoSource.openFolder(modelData.url)
                                          : library.photoSource.pickFile(modelData.url)

            Rectangle {
                x: 4
                width: cell.width - 8
                height: width
                color: Qt.darker(DialogLook.paper, 1.07)

                // A folder: its tab and its body.
                RoundedBox {
                    x: 38; y: 44; width: 38; height: 30; radius: 7
                    visible: cell.modelData.isFolder
                    color: DialogLook.accent

                    RoundedBox { y: 10; width: 80; height: 58; radius: 7; color: DialogLook.accent }
                }
                Image {
                    anchors.fill: parent
                    source: cell.modelData.isFolder ? "" : cell.modelData.url
                    sourceSize { width: cell.width * Stage.scale; height: cell.width * Stage.scale }
                    fillMode: Image.PreserveAspectCrop
                    asynchronous: true
                    autoTransform: true
                    cache: false
                }
            }
            DialogText {
                x: 4
                y: cell.width - 6
                width: cell.width - 8
                text: cell.modelData.name
                font.pixelSize: 18
                wrapMode: Text.NoWrap
                elide: Text.ElideMiddle
                horizontalAlignment: Text.AlignHCenter
                Accessible.ignored: true
            }
        }
    }
}
