import QtQuick
import Solk.Components
import Solk.Kit
import Solk.Shell

Drawer {
    id: root

    required property Main shell

    width: Stage.width
    height: Stage.height
    open: shell.menuOpen
    onDismissed: shell.closeMenu()

    leftDrawer: SideMenuView {
        anchors.fill: parent
        menu: root.shell.menu
    }

    ScreenNavigator { anchors.fill: parent }

    ComponentPopups {}
    DialogLayer {}
}
