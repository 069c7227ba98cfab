// A turning ring of dots, over a line of text if there is one.
pragma ComponentBehavior: Bound
import QtQuick
import Solk.Kit

DialogCard {
    id: spinner

    property alias text: label.text

    cardWidth: label.visible ? Math.min(420, Math.max(200, label.implicitWidth + 2 * padding + 8)) : ring.width + 2 * padding
    spacing: 18
    Accessible.role: Accessible.ProgressBar
    Accessible.name: "Busy"

    Item {
        id: ring

        readonly property int dots: 10

        x: (spinner.contentWidth - width) / 2
        width: 64
        height: 64

        NumberAnimation on rotation { from: 0; to: 360; duration: 1100; loops: Animation.Infinite }

        Repeater {
            model: ring.dots

            Item {
                id: spoke

                required property int index

                anchors.fill: parent
                rotation: 360 * index / ring.dots

                RoundedBox {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 11
                    height: 11
                    radius: width / 2
                    color: DialogLook.accent
                    opacity: (spoke.index + 1) / ring.dots
                }
            }
        }
    }
    DialogText {
        id: label

        width: spinner.contentWidth
        visible: text !== ""
        horizontalAlignment: Text.AlignHCenter
    }
}
