// The steps of booking and paying that several journeys share.
#pragma once

#include "support/Journey.h"

namespace paying {

inline const char* const GOOD_CARD = "4111111111111111";

[[nodiscard]] inline QDate daysFromNow(int days)
{
    return Platform::clock().now().date().addDays(days);
}

/// The box that picks the date of a day of the checkout: "Date", or "Date: " and the date once one is chosen.
[[nodiscard]] inline Target dateBox(int dayIndex = 0)
{
    return Target::containing("Date").withRole(QAccessible::Button).nth(dayIndex);
}

/// Picks a date for a day of the checkout, with the arrow keys of the calendar.
inline void pickDate(App& app, int dayIndex, int daysAhead)
{
    app.tap(dateBox(dayIndex));
    for (int step = 0; step < std::abs(daysAhead); ++step)
        app.key(daysAhead > 0 ? Qt::Key_Right : Qt::Key_Left);
    app.tap("OK");
}

inline void fillInCard(App& app, const QString& number = GOOD_CARD)
{
    app.type("Card holder name*", "Tom Walker");
    app.type("Card number*", number);
    app.type("Expiration date (MM/YY)*", "12/39");
    app.type("Security code*", "737");
}

/// A booking as the server has it now.
[[nodiscard]] inline Json bookingOf(TestBackend& backend, const demo::Account& traveller, int id)
{
    const Json reply =
        backend.call(traveller.email, "GET", QString("users/%1/bookings").arg(traveller.userId)).json;
    for (const Json& booking : reply["bookings"].list()) {
        if (booking["id"].integer() == id)
            return booking;
    }
    return {};
}

/// The demo traveller's unpaid trip, as its card hands it on.
[[nodiscard]] inline BookingVO unpaidTrip(TestBackend& backend)
{
    BookingVO trip(bookingOf(backend, demo::TRAVELLER, demo::UNFINISHED_TRIP.id));
    trip.feePayPal = 19;
    return trip;
}

} // namespace paying
