// A screen's main action, for its footer.
import QtQuick
import Solk.Kit

Item {
    id: root

    property alias text: button.text
    property alias styleName: button.styleName

    signal clicked

    implicitHeight: button.height + 2 * button.y

    Button {
        id: button

        x: 5
        y: 5
        width: root.width - 2 * x
        padding: 16
        onClicked: root.clicked()
    }
}
