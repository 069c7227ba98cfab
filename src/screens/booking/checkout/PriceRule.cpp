#include "screens/booking/checkout/PriceRule.h"

#include <cmath>

namespace PriceRule {

namespace {

constexpr double HALF_DAY_SHARE = 0.66;
constexpr int VISITORS_INCLUDED = 2;
constexpr double HALF_DAY_SURCHARGE = 0.2;
constexpr double FULL_DAY_SURCHARGE = 0.3;
constexpr int HOLD_PERCENT = 30;
constexpr int WHOLE_PERCENT = 100;

/// Prices are whole thousandths of a dollar. Counting in those drops the error of binary fractions, which
/// rounding up would turn into a dollar too much.
double percentOf(double total, int percent)
{
    constexpr double THOUSANDTHS = 1000;
    return std::round(total * THOUSANDTHS) * percent / (THOUSANDTHS * WHOLE_PERCENT);
}

} // namespace

double dayPrice(int fullday, Period period, int visitors)
{
    const bool isFullDay = period == Period::FullDay;
    const double base = isFullDay ? fullday : fullday * HALF_DAY_SHARE;
    const int extraVisitors = std::max(0, visitors - VISITORS_INCLUDED);
    return base + base * (isFullDay ? FULL_DAY_SURCHARGE : HALF_DAY_SURCHARGE) * extraVisitors;
}

double holdFee(double total)
{
    return percentOf(total, HOLD_PERCENT);
}

double remainder(double total)
{
    return percentOf(total, WHOLE_PERCENT - HOLD_PERCENT);
}

QString amountText(double amount)
{
    return "US$" + QString::number(std::ceil(amount), 'f', 2);
}

} // namespace PriceRule
