import Solk.Booking

BookingCardsView {
    emptyText: "Hello Traveler! You have no bookings yet! Go ahead and book a Local Friend that fits your interests and have a nice Local Experience!"
    delegate: TripItemView {}
}
