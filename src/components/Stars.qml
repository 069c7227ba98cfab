// The large row of stars: a Local Friend's average, or the rating that a traveller gives.
import QtQuick

StarRow {
    edit: true
    padding: 60
    starSize: Qt.size(52, 48)
    unlitImage: "star_off"
}
