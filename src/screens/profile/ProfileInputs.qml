// Adds inputs of the profile editor to its parent: a line for a short text, a block for a long one.
pragma ComponentBehavior: Bound
import QtQuick
import Solk.Components
import Solk.Kit
import Solk.Profile

Repeater {
    id: list

    required property bool editing

    component Field: Input {
        required property ProfileInput input

        width: parent?.width ?? 0
        height: multiline ? 110 : 48
        rightPadding: look.leftPadding
        styleName: "panel_value"
        field: input
        multiline: input.multiline
        prompt: input.prompt
        inputMethodHints: input.hints
        accessibleName: input.caption
    }

    Column {
        id: row

        required property ProfileInput item

        width: parent?.width ?? 0

        When {
            condition: row.item.multiline

            ProfileText {
                caption: row.item.caption
                text: list.editing ? "" : row.item.label

                // Made for editing only: a hidden editor would lay out its text all the same.
                When {
                    condition: list.editing

                    Field { input: row.item }
                }
            }
        }
        When {
            condition: !row.item.multiline

            ProfileLine {
                caption: icon ? "" : row.item.caption
                icon: row.item.icon
                captionWidth: icon ? 52 : 165

                Field { input: row.item; enabled: list.editing }
            }
        }
    }
}
