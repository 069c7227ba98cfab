// A tip or trap: its category's marker beside its name and description.
import QtQuick
import Solk.Components
import Solk.Kit

TapArea {
    id: view

    required property TipItem item

    implicitWidth: texts.x + texts.width
    implicitHeight: marker.height
    accessibleName: item?.name ?? ""
    onTapped: item.tap()

    component Line: Label {
        width: 300
        styleName: "gray_regular_label_smalll"
        elide: Text.ElideRight
    }

    Image {
        id: marker

        x: 10
        width: 64
        height: 80
        source: view.item?.marker ?? ""
    }
    Column {
        id: texts

        x: marker.x + marker.width + 40
        anchors.verticalCenter: parent.verticalCenter

        Line { text: view.accessibleName }
        Line { text: view.item?.description ?? "" }
    }
}
