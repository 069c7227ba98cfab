/*
 * Tests an application in a fixed order and returns at the first failure, so the order of the
 * tests decides which message is seen when several things are wrong.
 */
#include "screens/profile/FriendApplicationRules.h"

#include <cmath>

namespace {

constexpr double MINIMUM_FEE = 50;
constexpr int MINIMUM_PHONE_LENGTH = 8;

/// An empty text is 0; nothing for a text that is no number.
std::optional<double> readFee(const QString& text)
{
    if (text.trimmed().isEmpty())
        return 0;
    bool isNumber = false;
    const double fee = text.toDouble(&isNumber);
    return isNumber && std::isfinite(fee) ? std::optional(fee) : std::nullopt;
}

} // namespace

std::optional<Objection> objectionTo(const FriendApplication& application, bool agreesToTerms)
{
    const std::optional<double> fee = readFee(application.fullday);
    if (application.city_id.isEmpty())
        return Objection{"Please, select a city."};
    // An empty fee reads as 0 and stops here, as does "49.5", while "50" passes. A text such as
    // "abc" has no value to compare and is left to the last test.
    if (fee && *fee < MINIMUM_FEE)
        return Objection{"Minimun price is USD 50."};
    if (application.phone.size() < MINIMUM_PHONE_LENGTH)
        return Objection{"Please, enter a valid phone number"};
    if (!agreesToTerms)
        return Objection{"You must agree terms  of use and conditions."};
    if (!fee)
        return Objection{"Minimum price in US$: 50", "My full day fee"};
    return std::nullopt;
}
