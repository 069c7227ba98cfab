// The pop-ups that screens open from C++: the photo source and the profile text. The shell holds one.
pragma ComponentBehavior: Bound
import QtQuick
import Solk.Components
import Solk.Kit

Item {
    GetPictureOptionPopup { id: photoOptions }
    PopupManager { id: profileText }

    component Option: Button {
        width: 400
        height: 80
    }

    When {
        condition: photoOptions.shown

        OwnedPopupView {
            popup: photoOptions
            accessibleName: "Photo source"

            Column {
                spacing: 20

                Option { text: "Take Photo"; onClicked: photoOptions.takePhoto() }
                Option { text: "Select From Camera Roll"; onClicked: photoOptions.selectFromLibrary() }
                Option { text: "Cancel"; styleName: "danger-button"; onClicked: photoOptions.close() }
            }
        }
    }

    When {
        condition: profileText.shown

        OwnedPopupView {
            popup: profileText
            accessibleName: profileText.title

            AtlasImage {
                width: form.width
                height: form.height
                name: "background-popup-skin"
                grid: Qt.rect(8, 8, 16, 16)
            }
            Column {
                id: form

                padding: 20
                spacing: 16

                Label {
                    width: editor.width
                    styleName: "purple_large_label"
                    text: profileText.title
                    elide: Text.ElideRight
                }
                TextArea {
                    id: editor

                    width: 420
                    height: 260
                    readOnly: !profileText.editable
                    accessibleName: profileText.title
                    text: profileText.text
                }
                Row {
                    spacing: 10

                    Button {
                        visible: profileText.editable
                        text: "Save"
                        onClicked: profileText.save(editor.text)
                    }
                    Button { text: "Close"; onClicked: profileText.close() }
                }
            }
        }
    }
}
