// Shows an OwnedPopup's content as a modal pop-up, which the back key closes.
import QtQuick
import Solk.Components
import Solk.Kit

// An open ModalPopup moves to the stage, so it can't be a Repeater's delegate itself.
Item {
    id: view

    required property OwnedPopup popup
    default property alias content: modal.content
    property alias accessibleName: modal.accessibleName

    ModalPopup {
        id: modal

        opened: view.popup.shown
        onDismissed: view.popup.close()
    }
}
