// An input of several lines in the text area's look.
import QtQuick
import Solk.Kit
import Solk.Theme

Input {
    kind: Look.TextArea
    multiline: true
}
