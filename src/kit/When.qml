// Makes its one child, as a child of its own parent, only while `condition` holds. Unlike Qt 6.4's Loader it
// works under `pragma ComponentBehavior: Bound`.
import QtQuick

Repeater {
    property bool condition: false

    model: condition ? 1 : 0
}
