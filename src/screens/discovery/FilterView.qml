// The filter's price slider and its two columns of check boxes.
import QtQuick
import Solk.Components
import Solk.Discovery
import Solk.Kit
import Solk.Screens

BaseScreenView {
    id: root

    required property FilterScreen screen

    base: screen

    component Heading: Button {
        width: parent?.width ?? 0
        enabled: false
        styleName: "call-to-action-button"
        Accessible.role: Accessible.Heading
    }

    footer: FooterButton {
        text: "APPLY FILTERS"
        onClicked: root.screen.applyFilters()
    }

    Heading { text: "Price Range" }
    DoubleSliderView {
        anchors.horizontalCenter: parent.horizontalCenter
        slider: root.screen.slider
    }
    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        bottomPadding: 10
        text: root.screen.priceLabel
    }
    CheckColumns {
        languages: root.screen.languages
        interests: root.screen.interests
        backgroundImage: "background-gray"
        inset: 10
        bottomPadding: 10
        caption: Heading {
            required property string modelData

            text: modelData
        }
    }
}
