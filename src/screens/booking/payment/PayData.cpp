/*
 * Reduces the shapes of screen data to one PayData, so that the card form and the PayPal screen
 * agree on what is due. A checkout and a trip both go through `holdFee`, and differ just in where
 * the id, the friend and the fee are found.
 */
#include "screens/booking/payment/PayData.h"

#include <cmath>

namespace {

// A fee of 27.72 becomes 28. Zero, a negative fee and NaN all fail the comparison and give 0.
PayData holdFee(const QString& bookingId, const Json& localFriend, double fee)
{
    return {.bookingId = bookingId,
            .friendName = localFriend["name"].text(),
            .amount = fee > 0 ? std::ceil(fee) : 0};
}

} // namespace

PayData PayData::of(const ScreenData& data)
{
    if (std::holds_alternative<std::monostate>(data) || std::holds_alternative<RegistrationFee>(data))
        return {.isRegistrationFee = true, .amount = REGISTRATION_FEE};
    if (const auto* checkout = std::get_if<CheckoutPayData>(&data))
        return holdFee(checkout->booking["id"].text(), checkout->friendRecord, checkout->feePayPal);
    if (const auto* trip = std::get_if<BookingVO>(&data))
        return holdFee(trip->id, trip->frienditem, trip->feePayPal);
    return {};
}
