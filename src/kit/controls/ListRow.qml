// A row of a list: a label, an icon or `iconText`, and at the right edge an accessory image or text.
import QtQuick
import Solk.Kit
import Solk.Theme

Button {
    id: row

    property string iconText
    // An atlas image, such as "list-accessory-drill-down-icon".
    property string accessoryName
    property string accessoryText

    width: (ListView.view as List)?.rowWidth ?? implicitWidth
    kind: Look.ListRow
    leftPadding: look.leftPadding + (iconText ? lead.width + spacing : 0)
    rightPadding: look.rightPadding + (accessoryName || accessoryText ? accessoryImage.width + accessory.width + spacing : 0)
    accessibleRole: Accessible.ListItem

    Label {
        id: lead

        x: row.look.leftPadding
        y: (row.height - height) / 2
        look: Theme.look(Look.TextRenderer, "item-renderer-icon-label")
        text: row.iconText
    }
    Label {
        id: accessory

        x: accessoryImage.x - width
        y: (row.height - height) / 2
        look: Theme.look(Look.TextRenderer, "item-renderer-accessory-label")
        text: row.accessoryText
    }
    AtlasImage {
        id: accessoryImage

        x: row.width - row.look.rightPadding - width
        y: (row.height - height) / 2
        name: row.accessoryName
    }
}
