// A field that only shows its text, and grows to show all of it.
import QtQuick
import Solk.Kit

Input {
    property real minimumHeight: implicitHeight

    height: Math.max(minimumHeight, fittingHeight)
    rightPadding: look.leftPadding
    multiline: true
    enabled: false
}
