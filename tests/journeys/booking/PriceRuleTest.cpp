/*
 * Checks the price of a day and its split into a hold fee and a remainder against a table of
 * worked amounts.
 */
#include "screens/booking/checkout/PriceRule.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

namespace {

using namespace PriceRule;
using enum Period;

// A half day costs 66% of the fee. From the third visitor on, each adds 20% to a half day and 30%
// to a full one: 150 * 0.66 * 1.2 = 118.8 for an afternoon with three.
TEST(PriceRule, PricesADayAndRoundsEachShareUpOnItsOwn)
{
    const struct
    {
        int fullday;
        Period period;
        int visitors;
        double price;
        const char* hold;
        const char* rest;
    } cases[] = {
        {100, Morning, 1, 66, "US$20.00", "US$47.00"},
        {100, Afternoon, 2, 66, "US$20.00", "US$47.00"},
        {100, Morning, 4, 92.4, "US$28.00", "US$65.00"},
        {100, FullDay, 1, 100, "US$30.00", "US$70.00"},
        {100, FullDay, 4, 160, "US$48.00", "US$112.00"},
        {150, Afternoon, 3, 118.8, "US$36.00", "US$84.00"},
        {100, FullDay, 100, 3040, "US$912.00", "US$2128.00"},
        // In binary this price comes out a trace above 2970.
        {450, Morning, 47, 2970, "US$891.00", "US$2079.00"},
        {0, FullDay, 3, 0, "US$0.00", "US$0.00"},
    };
    for (const auto& day : cases) {
        SCOPED_TRACE(day.price);
        const double price = dayPrice(day.fullday, day.period, day.visitors);
        EXPECT_NEAR(price, day.price, 1e-9);
        // Rounding up happens in the text: 35.64 reads 36.00, while holdFee() itself keeps the
        // cents.
        EXPECT_EQ(amountText(holdFee(price)), day.hold);
        EXPECT_EQ(amountText(PriceRule::remainder(price)), day.rest);
    }
    EXPECT_DOUBLE_EQ(holdFee(92.4), 27.72);
}

} // namespace
