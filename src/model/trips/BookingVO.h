// A booking, as the traveller's trips and the Local Friend's bookings list it.
#pragma once

#include "model/city/CityVO.h"

#include <QDate>

namespace BookingState {

/// Created; the hold fee is not paid yet.
inline const QString UNFINISHED = "unfinished";
/// Paid, and waiting for the Local Friend.
inline const QString NEW = "new";
/// Accepted.
inline const QString PAID = "paid";
/// Declined.
inline const QString CANCELLED = "cancelled";

} // namespace BookingState

struct BookingVO
{
    explicit BookingVO(const Json& record = {});

    QString id;
    Json raw;
    /// The booking's state.
    QString name;
    /// The earliest and the latest booked day, as the server writes them.
    QString start_date;
    QString end_date;
    /// The Local Friend's id and name, until a trip card puts the full record here.
    Json frienditem;
    /// Only `ids`, `country` (the city's name) and the `city` of `raw` (the name again) are filled.
    CityVO cityVO;
    QString type = "booking";
    /// The hold fee, set before the booking is handed on for payment.
    double feePayPal = 0;
};

/// The day that a text begins with as year-month-day, with or without leading zeros; invalid when it doesn't.
[[nodiscard]] QDate dayOf(const QString& text);
