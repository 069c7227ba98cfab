// The platform's web view covers everything below the title.
import QtQuick
import Solk.Booking
import Solk.Screens

BaseScreenView {
    required property PayPalScreen screen

    base: screen
}
