// A button that stands for one label of a choice.
import QtQuick
import Solk.Kit

Button {
    property Choice choice
    property int index

    text: choice?.labels[index] ?? ""
    selected: choice?.selectedIndex === index
    onClicked: if (choice) choice.selectedIndex = index
}
