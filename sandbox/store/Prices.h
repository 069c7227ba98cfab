// What things cost, in US dollars.
#pragma once

#include <algorithm>
#include <cmath>

namespace sandbox::prices {

constexpr int REGISTRATION_FEE = 100;
constexpr int MIN_FULL_DAY_FEE = 50;
constexpr int MAX_FULL_DAY_FEE = 100'000;

/// Cents of the fee and children don't count; every visitor after the second adds a share.
[[nodiscard]] inline double day(double fullDayFee, bool isFullDay, int visitors)
{
    constexpr double HALF_DAY_SHARE = 0.66;
    constexpr double FULL_DAY_EXTRA = 0.3;
    constexpr double HALF_DAY_EXTRA = 0.2;
    constexpr int VISITORS_INCLUDED = 2;
    const double base = std::trunc(fullDayFee) * (isFullDay ? 1 : HALF_DAY_SHARE);
    return base +
           base * (isFullDay ? FULL_DAY_EXTRA : HALF_DAY_EXTRA) * std::max(0, visitors - VISITORS_INCLUDED);
}

[[nodiscard]] inline double toCents(double amount)
{
    constexpr int CENTS = 100;
    return std::round(amount * CENTS) / CENTS;
}

/// The part of a booking's value that is paid in advance.
[[nodiscard]] inline int holdFee(double value)
{
    constexpr double SHARE = 0.3;
    return int(std::ceil(value * SHARE));
}

} // namespace sandbox::prices
