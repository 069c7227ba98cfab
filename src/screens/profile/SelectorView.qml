// A selector's row of pictures. A touch toggles the picture under it or, with `hasList`, opens the options
// as a list.
pragma ComponentBehavior: Bound
import QtQuick
import Solk.Kit
import Solk.Profile

Item {
    id: view

    required property Selector selector
    required property bool canEdit
    property bool hasList: true
    property string accessibleName
    property alias spacing: pictures.spacing

    implicitWidth: pictures.width
    implicitHeight: pictures.height

    Row {
        id: pictures

        spacing: 8

        Repeater {
            id: options

            model: view.selector

            AtlasImage {
                id: picture

                required property SelectorOption item

                name: item.image
                opacity: item.checked ? 1 : 0.5
                Accessible.role: Accessible.Indicator
                Accessible.name: item.word
                Accessible.checked: item.checked

                TapArea {
                    anchors.fill: parent
                    visible: view.canEdit && !view.hasList
                    accessibleName: picture.item.word
                    onTouchEnded: {
                        picture.item.toggle()
                        view.selector.selectorChange()
                    }
                }
            }
        }
    }
    TapArea {
        anchors.fill: parent
        visible: view.canEdit && view.hasList
        accessibleName: view.accessibleName
        onTouchEnded: {
            callout.origin = options.itemAt(1)
            callout.open()
        }
    }
    Callout {
        id: callout

        accessibleName: view.accessibleName
        onDismissed: view.selector.selectorChange()

        Column {
            spacing: 5

            Repeater {
                model: callout.opened ? view.selector : null

                TapArea {
                    id: line

                    required property SelectorOption item

                    width: Stage.width / 2 - 2 * callout.look.leftPadding
                    height: 40
                    accessibleName: item.word
                    onTouchEnded: item.toggle()

                    AtlasImage {
                        anchors.fill: parent
                        name: line.item.checked ? "background-gray-rounded" : "background-white-rounded"
                        grid: Qt.rect(8, 8, 16, 16)
                    }
                    Label {
                        anchors.centerIn: parent
                        styleName: "panel_label"
                        text: line.item.word
                    }
                }
            }
        }
    }
}
