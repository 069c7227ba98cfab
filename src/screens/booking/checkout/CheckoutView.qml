pragma ComponentBehavior: Bound
import QtQuick
import Solk.Booking
import Solk.Components
import Solk.Kit
import Solk.Screens

BaseScreenView {
    id: root

    required property CheckoutScreen screen
    readonly property real inset: 15

    component GrayPlate: AtlasImage {
        anchors.fill: parent
        name: "background-gray"
        grid: Qt.rect(8, 8, 16, 16)
    }
    component Fact: Column {
        id: fact

        property string caption
        property string value

        Label {
            styleName: "gray_label_light"
            text: fact.caption
        }
        Label {
            width: fact.width
            text: fact.value
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }
    component Total: Item {
        id: total

        property alias caption: label.text
        property alias styleName: label.styleName
        property alias amount: sum.text

        width: parent.width
        height: label.height

        Label {
            id: label

            width: total.width - sum.width - 10
            wrapMode: Text.Wrap
        }
        Label {
            id: sum

            anchors.right: parent.right
            styleName: "green_label"
        }
    }

    base: screen

    Column {
        width: parent.width
        visible: root.screen.ready
        spacing: 10

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            styleName: "purple_large_label"
            text: "BOOKING DETAILS"
        }
        Item {
            width: parent.width
            height: summary.height + 2 * summary.y

            GrayPlate { opacity: 0.3 }
            Row {
                id: summary

                x: root.inset
                y: 10
                spacing: 15

                PhotoContainer {
                    width: 60
                    height: 60
                    isEnabled: false
                    url: root.screen.friendPicture
                    accessibleName: "Photo of the Local Friend"
                }
                Fact {
                    width: 200
                    caption: "Local Friend:"
                    value: root.screen.friendName
                }
                Fact {
                    width: 170
                    caption: "Chosen City:"
                    value: root.screen.cityName
                }
            }
        }
        Item {
            width: parent.width
            height: form.height + 2 * form.y

            GrayPlate {}
            Column {
                id: form

                x: root.inset
                y: root.inset
                width: parent.width - 2 * x
                spacing: 12

                Repeater {
                    model: root.screen.days

                    DayItemView { width: form.width }
                }
                Button {
                    width: form.width
                    text: "Add Extra Day"
                    onClicked: root.screen.addDay()
                }
                Total {
                    caption: "Booking Fee to Hold your dates now"
                    styleName: "green_label"
                    amount: root.screen.holdFee
                }
                Total {
                    caption: "To be paid to Local Friend personally"
                    styleName: "gray_label"
                    amount: root.screen.remainder
                }
                TravellerForm {
                    width: form.width
                    topPadding: 10
                    screen: root.screen
                }
                Label {
                    width: form.width
                    styleName: "red_label"
                    text: root.screen.error
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                }
            }
        }
        Button {
            width: parent.width
            padding: 16
            text: "CHECK OUT"
            onClicked: root.screen.checkOut()
        }
    }
}
