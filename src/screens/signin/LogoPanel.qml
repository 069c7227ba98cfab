// The page of the sign-in screens: the logo for a header, and its children in a column.
import QtQuick
import Solk.Kit
import Solk.Theme

PanelScreen {
    id: root

    default property alias column: column.data

    background: Rectangle { color: Theme.backgroundColor }
    contentHeight: column.y + column.height + Theme.gutterSize

    header: Header {
        topPadding: 20
        implicitHeight: logo.height + 70
        centerItems: AtlasImage {
            id: logo

            name: "logo"
            Accessible.role: Accessible.Graphic
            Accessible.name: "Solk"
        }
    }

    Column {
        id: column

        x: Theme.gutterSize
        y: Theme.gutterSize
        width: root.width - 2 * x
        spacing: 16
    }
}
