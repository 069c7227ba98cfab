// The application to become a Local Friend.
import QtQuick
import Solk.Components
import Solk.Kit
import Solk.Profile
import Solk.Screens

BaseScreenView {
    id: root

    required property BecomeFriendScreen screen

    base: screen
    footer: FooterButton {
        text: "Pay Fee to go Online"
        onClicked: root.screen.apply()
    }

    component Block: Column {
        width: parent.width
        spacing: 8
    }
    component Note: Label {
        width: parent.width
        styleName: "gray_label"
        wrapMode: Text.Wrap
    }
    component Field: Input {
        width: parent.width
        height: 44
        styleName: "small_input2"
    }
    component TermsLink: TapArea {
        property BecomeFriendScreen screen

        anchors.fill: parent
        onTouchEnded: screen.openTerms()
    }

    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        styleName: "purple_large_label"
        text: "CREATE YOUR PROFILE"
    }
    AtlasImage {
        width: parent.width
        height: form.height + 2 * form.y
        name: "background-gray"
        grid: Qt.rect(8, 8, 16, 16)

        Column {
            id: form

            x: 10
            y: 10
            width: parent.width - 2 * x
            spacing: 24

            HtmlText {
                width: form.width
                height: 75
                fontSize: 24
                color: "#005054"
                html: "<b>Join us and become a part of our <br> Local Friend Comunity</b>"
            }
            Block {
                Note { text: "Once you've paid the fee your profile will go online =) \nThanks for your participation." }
                Note { text: "These fields are not public \n(Skype and phone number are visible to visitors with paid \nbookings)" }
                PickerList { width: 250; choice: root.screen.city; prompt: "Select a city..."; accessibleName: "City" }
            }
            Block {
                Note { id: feeCaption; text: "My full day fee*" }
                Row {
                    spacing: 12

                    Field {
                        width: 150
                        field: root.screen.fee
                        inputMethodHints: Qt.ImhFormattedNumbersOnly
                        accessibleName: feeCaption.text
                    }
                    Label { anchors.verticalCenter: parent.verticalCenter; styleName: "green_large_label"; text: "USD" }
                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        styleName: "purple_label"
                        text: "Minimum price is U$S: 50"
                    }
                }
            }
            Block {
                Item {
                    width: form.width
                    height: nameBlock.height

                    Block {
                        id: nameBlock

                        width: 300

                        Note { styleName: "green_label"; text: "Personal information" }
                        Note { text: "Name*" }
                        Field { field: root.screen.name; inputMethodHints: Qt.ImhNone; accessibleName: "Name*" }
                    }
                    PhotoContainer {
                        anchors { right: parent.right; bottom: parent.bottom }
                        width: 99
                        height: 99
                        url: root.screen.photoUrl
                        isEnabled: false
                        accessibleName: "Profile photo"
                    }
                }
                Note { text: "Email*" }
                Field { field: root.screen.email; inputMethodHints: Qt.ImhEmailCharactersOnly; accessibleName: "Email*" }
                Note { text: "Phone*" }
                Field {
                    field: root.screen.phone
                    prompt: "country+city+number"
                    inputMethodHints: Qt.ImhDialableCharactersOnly
                    accessibleName: "Phone*"
                }
            }
            CheckColumns {
                languages: root.screen.languages
                interests: root.screen.interests
                interestsCaption: "Interests"
                captionStyle: "green_label"
            }
            Block {
                Note { text: "Discount code" }
                Field { width: 250; field: root.screen.discountCode; accessibleName: "Discount code" }
                Note {
                    styleName: "purple_label"
                    text: "You will be asked yo pay the total amount of: $100\n to have your profile online"
                }
            }
            Column {
                bottomPadding: 5

                Row {
                    Check { id: agreement; toggle: root.screen.agreement; accessibleName: "I agree" }
                    HtmlText {
                        id: sentence

                        width: form.width - agreement.width
                        height: agreement.height
                        fontSize: 20
                        horizontalAlignment: Text.AlignLeft
                        html: "I agree to the terms of use and conditions"

                        TermsLink { screen: root.screen; accessibleName: sentence.html }
                    }
                }
                Label {
                    id: terms

                    x: agreement.width
                    bottomPadding: 10
                    styleName: "purple_label"
                    text: "Terms of use"

                    TermsLink { screen: root.screen; accessibleName: terms.text }
                }
            }
        }
    }
}
