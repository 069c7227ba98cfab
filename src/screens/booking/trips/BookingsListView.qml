import Solk.Booking

BookingCardsView {
    emptyText: "No bookings yet? Spread the word about your profile as a Local Friend on your social media and friends!"
    delegate: BookItemView {}
}
