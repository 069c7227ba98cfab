// Content that slides aside to show the drawer at its left.
import QtQuick
import Solk.Kit

Item {
    id: root

    default property alias content: front.data
    property alias leftDrawer: back.data
    property real drawerWidth: 320
    property bool open: false
    // What lies over the content while the drawer is open.
    property alias overlay: cover.data

    // A touch on the content while the drawer is open.
    signal dismissed

    Item {
        id: back

        width: root.drawerWidth
        height: root.height
        visible: page.x > 0

        Rectangle {
            z: 1
            x: page.x - width
            width: 14
            height: parent.height
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: "#0029241e" }
                GradientStop { position: 1; color: "#3029241e" }
            }
        }
    }

    // A screen reader speaks the drawer as the focus moves into it, once it shows, and finds its place on the
    // screen again after.
    ModalFocus {
        active: root.open && back.visible
        area: back
    }

    Item {
        id: page

        x: root.open ? root.drawerWidth : 0
        width: root.width
        height: root.height

        Behavior on x {
            NumberAnimation { duration: 250; easing.type: Easing.OutCubic }
        }

        Item {
            id: front

            anchors.fill: parent
        }

        MouseArea {
            id: cover

            anchors.fill: parent
            visible: root.open
            onPressed: root.dismissed()
            onWheel: wheel => wheel.accepted = true
            // Nothing under it can be touched, so a screen reader doesn't find the screen behind the menu either.
            readonly property bool coversBelow: true

            Accessible.role: Accessible.Button
            Accessible.name: "Close menu"
            Accessible.onPressAction: root.dismissed()
        }
    }
}
