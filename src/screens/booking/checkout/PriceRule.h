// What a booking costs, in US dollars, and how that is split between the app and the Local Friend.
#pragma once

#include <QString>

namespace PriceRule {

/// In the order of `UpdateBookingCommand::PERIOD`.
enum class Period { Morning, Afternoon, FullDay };

/// Not rounded. Children and the Local Friend's half-day fee don't count.
[[nodiscard]] double dayPrice(int fullday, Period period, int visitors);

/// The share of `total` that holds the dates, and the one that is paid in person. Neither is rounded.
[[nodiscard]] double holdFee(double total);
[[nodiscard]] double remainder(double total);

/// Rounded up to a whole dollar: "US$28.00".
[[nodiscard]] QString amountText(double amount);

} // namespace PriceRule
