#include "screens/booking/trips/TripsScreen.h"

#include "model/UserProfile.h"
#include "screens/booking/trips/TripItem.h"
#include "services/BookingCommands.h"

void TripsScreen::initialize()
{
    BaseScreen::initialize();
    setTitle("MY TRIPS");
    makeCommand<GetBookingCommand>(true, UserProfile::user().id)
        .onComplete(this, [this](const Json& reply) { showTrips(reply["bookings"].records()); })
        .load();
}

void TripsScreen::showTrips(const QList<Json>& records)
{
    // The badges must not go on asking for a fee that has been paid since the sign-in.
    UserProfile::user().trips = {records};

    const auto* handed = std::get_if<BookingVO>(&_data);
    QList<BookingVO> trips;
    for (const Json& record : records)
        trips << (handed && handed->id == record["id"].text() ? *handed : BookingVO(record));
    showCards<TripItem>(trips, &CityVO::ids);
}
