// The check boxes of the languages and of the interests, in two columns of the same size.
pragma ComponentBehavior: Bound
import QtQuick
import Solk.Components
import Solk.Kit

Row {
    id: columns

    required property CheckList languages
    required property CheckList interests
    property string interestsCaption: "Interest"
    // Heads each column. It declares `required property string modelData`, which is the caption.
    property Component caption: Label {
        required property string modelData

        styleName: columns.captionStyle
        text: modelData
    }
    // The label style of the default caption.
    property string captionStyle: "panel_label"
    // An atlas image to stretch behind each column, and the room between its edges and the boxes.
    property string backgroundImage
    property real inset: 0

    readonly property real columnWidth: (width - spacing) / 2

    width: parent?.width ?? 0
    spacing: 10

    component Boxes: Item {
        id: boxes

        required property CheckList list
        required property string title

        width: columns.columnWidth
        height: Math.max(languageBoxes.implicitHeight, interestBoxes.implicitHeight)
        implicitHeight: rows.height + 2 * columns.inset

        AtlasImage {
            anchors.fill: parent
            name: columns.backgroundImage
            grid: Qt.rect(8, 8, 16, 16)
        }
        Column {
            id: rows

            x: columns.inset
            y: columns.inset
            width: boxes.width - 2 * x

            Repeater {
                model: [boxes.title]
                delegate: columns.caption
            }
            Repeater {
                model: boxes.list?.names ?? []

                // The name is part of the box, so that a tap on it ticks too.
                Check {
                    id: check

                    required property int index
                    required property string modelData

                    width: rows.width
                    height: Math.max(52, name.height + 8)
                    // The usual margin for fingers would reach into the rows above and below.
                    containmentMask: null
                    toggle: boxes.list?.box(index) ?? null
                    accessibleName: modelData

                    Label {
                        id: name

                        x: check._iconRoom + check.spacing
                        width: check.width - x
                        anchors.verticalCenter: parent.verticalCenter
                        text: check.modelData
                        wrapMode: Text.Wrap
                    }
                }
            }
        }
    }

    Boxes { id: languageBoxes; list: columns.languages; title: "Languages" }
    Boxes { id: interestBoxes; list: columns.interests; title: columns.interestsCaption }
}
