/*
 * Loads the Local Friend's bookings, stores the raw records in the profile for the badge, and
 * shows them as cards. The cards are sorted, but the profile keeps the server's order.
 */
#include "screens/booking/trips/BookingsList.h"

#include "model/Badges.h"
#include "model/UserProfile.h"
#include "screens/booking/trips/BookItem.h"
#include "services/BookingCommands.h"

void BookingsList::initialize()
{
    BaseScreen::initialize();
    setTitle("MY BOOKINGS");
    // Other users get an empty list at once, without a request, which also empties the profile's
    // bookings.
    if (!UserProfile::user().isLocalFriend()) {
        showBookings({});
        return;
    }
    makeCommand<GetBookingCommand>(false, UserProfile::user().friend_id)
        .onComplete(this, [this](const Json& reply) { showBookings(reply["bookings"].records()); })
        .load();
}

void BookingsList::showBookings(const QList<Json>& records)
{
    UserProfile::user().bookings = records;
    Badges::bookingsComplete();

    QList<BookingVO> bookings;
    for (const Json& record : records)
        bookings << BookingVO(record);
    // Compares ids as numbers, so 10 comes before 9. An id that isn't a number counts as 0 and
    // goes last, and equal ids keep their order.
    std::ranges::stable_sort(bookings, std::greater(),
                             [](const BookingVO& booking) { return booking.id.toLongLong(); });
    showCards<BookItem>(bookings, &CityVO::country);
}
