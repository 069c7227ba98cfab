// What trip cards and booking cards share. Children go into the row of buttons at the bottom.
import QtQuick
import Solk.Booking
import Solk.Kit

Column {
    id: view

    required property BookingCard card
    property alias partyCaption: partyCaption.text
    property alias titleSendsMessage: titleArea.visible
    property alias hasMessageIcon: messageIcon.visible
    property alias hasButtons: buttons.visible
    default property alias buttons: buttons.data
    readonly property real innerWidth: width - 2 * body.padding
    readonly property real halfWidth: (innerWidth - buttons.spacing) / 2

    width: parent?.width ?? 0
    spacing: 4
    // Each card's fields and buttons go together, for a screen reader to tell them from the next card's.
    Accessible.role: Accessible.Grouping

    component FieldCaption: Label { styleName: "gray_label" }
    component FieldValue: Label {
        styleName: "purple_label"
        elide: Text.ElideRight
        maximumLineCount: 1
    }

    AtlasImage {
        width: view.width
        height: 48
        visible: view.card.title !== ""
        name: "background-title"
        grid: Qt.rect(8, 8, 16, 16)

        FieldValue {
            anchors.centerIn: parent
            width: Math.min(implicitWidth, view.innerWidth)
            styleName: "panel_value"
            text: view.card.title

            CardMessageArea {
                id: titleArea

                card: view.card
                accessibleName: view.card.title
            }
        }
    }
    AtlasImage {
        width: view.width
        height: body.height
        name: "background-gray"
        grid: Qt.rect(8, 8, 16, 16)

        Column {
            id: body

            padding: 16
            spacing: 10

            Row {
                FieldCaption { text: "From: " }
                FieldValue {
                    width: 130
                    text: view.card.startDate
                }
                FieldCaption { text: "To: " }
                FieldValue {
                    width: 130
                    text: view.card.endDate
                }
            }
            Row {
                spacing: 10

                FieldCaption { id: partyCaption }
                FieldValue {
                    width: Math.min(implicitWidth, view.innerWidth - x)
                    text: view.card.partyName

                    CardMessageArea {
                        anchors.margins: -5
                        card: view.card
                        accessibleName: view.card.partyName
                    }
                }
            }
            Row {
                FieldCaption { text: "Status: " }
                FieldValue {
                    width: view.innerWidth - x
                    styleName: view.card.statusStyle
                    text: view.card.status
                }
            }
            Row {
                id: buttons

                topPadding: 4
                spacing: 20
            }
        }
        AtlasImage {
            id: messageIcon

            x: parent.width - width - 12
            y: 8
            name: "icon-message"

            CardMessageArea {
                anchors.margins: -8
                card: view.card
                accessibleName: "Message " + view.card.partyName
            }
        }
    }
}
