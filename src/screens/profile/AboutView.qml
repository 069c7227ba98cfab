// Tells what Solk is and why.
import QtQuick
import Solk.Kit
import Solk.Profile
import Solk.Screens

BaseScreenView {
    required property AboutScreen screen

    base: screen

    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 465
        topPadding: 10
        bottomPadding: 10
        styleName: "gray_regular_label_html"
        wrapMode: Text.Wrap
        text: "Solk brings travelers together with people who live where they are going. We call them Local "
            + "Friends.\n\n"
            + "A map tells you where the square is. A Local Friend knows when the bread comes out of the oven, "
            + "which bus has the view and which queue isn't worth your time.\n\n"
            + "Pick a city, find someone who shares your language and your interests, and spend a morning, an "
            + "afternoon or a whole day together. Or stay home, and show a visitor yours.\n\n"
            + "Solk. A friend in every city."
    }
}
