import Solk.Booking
import Solk.Screens

BaseScreenView {
    required property HistoryScreen screen

    base: screen
}
