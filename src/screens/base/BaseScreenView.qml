// The standard page of a BaseScreen. Children go into a column under the title; set their width to the parent's.
import QtQuick
import Solk.Kit
import Solk.Screens

PanelScreen {
    id: root

    required property BaseScreen base
    default property alias group: group.data
    property alias groupSpacing: group.spacing
    property real groupPadding: 5

    background: Rectangle { color: "white" }
    contentHeight: group.height + groupPadding

    header: Header {
        topPadding: 20
        implicitHeight: 88

        leftItems: ImageButton {
            visible: root.base.hasMenuButton
            upImage: "button-menu"
            accessibleName: "Menu"
            onPressed: root.base.showMenu()

            AtlasImage {
                x: 30
                width: 40
                height: 40
                name: "alert_warning"
                visible: root.base.hasWarning
                Accessible.role: Accessible.Indicator
                Accessible.name: "Needs attention"
            }
        }
        centerItems: AtlasImage {
            name: "logo-header"
            scale: 0.8
        }
        rightItems: [
            ImageButton {
                visible: root.base.hasSearchButton
                upImage: "button-search"
                accessibleName: "Search"
                onPressed: root.base.showSearch()
            },
            ImageButton {
                visible: root.base.hasBackButton
                upImage: "button-back"
                accessibleName: "Back"
                onPressed: root.base.goBack()
            }
        ]
    }

    Column {
        id: group

        x: root.groupPadding
        width: root.width - 2 * root.groupPadding
        spacing: 10

        Button {
            width: parent.width
            visible: root.base.title !== ""
            inert: !root.base.hasTitleClick
            styleName: "call-to-action-button"
            text: root.base.title
            accessibleRole: inert ? Accessible.Heading : Accessible.Button
            onClicked: root.base.tapTitle()
        }
    }
}
