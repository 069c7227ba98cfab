// The small row of stars of a review.
import QtQuick

StarRow {
    padding: 30
    starSize: Qt.size(23, 21)
    unlitImage: "star_off-two"
}
