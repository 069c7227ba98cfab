// Makes a picture, a row or a card tappable: signals tapped(), touchBegan() and touchEnded().
import QtQuick
import Solk.Kit

Tappable {
    id: area

    property string accessibleName

    Accessible.role: Accessible.Button
    Accessible.name: accessibleName
    Accessible.onPressAction: {
        area.touchBegan()
        area.touchEnded()
        area.tapped(Qt.point(width / 2, height / 2))
    }
}
