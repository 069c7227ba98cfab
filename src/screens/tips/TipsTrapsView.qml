// The tips map, which takes all the room between the title and the footer.
import QtQuick
import Solk.Kit
import Solk.Screens
import Solk.Tips

BaseScreenView {
    id: root

    required property TipsTrapsScreen screen

    base: screen
    groupSpacing: 0
    scrollable: false

    footer: FooterButton {
        visible: root.screen.hasFooter
        text: "CREATE NEW TIP"
        onClicked: root.screen.createTip()
    }

    MapView {
        width: parent.width
        height: root.viewportHeight - y - (root.screen.hasFooter ? 0 : root.groupPadding)
        visible: map !== null
        map: root.screen.map
    }
}
