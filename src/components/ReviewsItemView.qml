// A review: its stars and its author over the remark. It takes no room until the author is known.
import QtQuick
import Solk.Components
import Solk.Kit

Column {
    id: view

    required property ReviewsItem item

    width: parent?.width ?? 0
    visible: item?.filled ?? false
    leftPadding: 10
    spacing: 20

    Row {
        spacing: 20

        StarsGray {
            anchors.verticalCenter: parent.verticalCenter
            zoom: 0.7
            stars: view.item?.rating ?? 0
        }
        Label {
            width: remark.width - x
            styleName: "gray_regular_label_smalll"
            text: view.item?.author ?? ""
            elide: Text.ElideRight
        }
    }
    Label {
        id: remark

        width: view.width - 2 * view.leftPadding
        styleName: "gray_regular_label_smalll"
        text: view.item?.remark ?? ""
        wrapMode: Text.Wrap
    }
}
