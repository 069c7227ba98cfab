/*
 * Reduces a Local Friend's record to the picture, name, price and stars that the view draws. Both
 * entry points pick a name and leave the rest to summarize(); only the card's shortens it and
 * falls back on a default picture.
 */
#include "screens/discovery/FriendSummary.h"

#include "kit/ShownText.h"
#include "model/PhotoAddresses.h"
#include "platform/Platform.h"

#include <QLocale>

namespace {

constexpr double MAX_AVERAGE = 5;

int starsOf(const Json& average)
{
    if (average.value().isNull())
        return -1;
    // An average of 4.7 becomes 3.7 and is cut to 3, so four stars are lit. 0.5 gives 0, one star,
    // and 0 gives -1, none.
    const double number = average.number();
    // Cutting toward zero lights the first star for any average above 0.
    return std::isnan(number) ? 0 : int(std::clamp(number, 0.0, MAX_AVERAGE) - 1);
}

FriendSummary summarize(const Json& record, const QString& name)
{
    const QString fee = decimalText(record["fees"]["halfday"].number());
    return {.pictureUrl = Utils::getSmallPhotoURL(record["image"].picture()),
            .name = QLocale().toUpper(ShownText::ofName(name)),
            .price = fee.isEmpty() ? "" : "FROM US$ " + fee,
            .stars = starsOf(record["average_review"])};
}

} // namespace

FriendSummary FriendSummary::forCard(const Json& record)
{
    QString firstName = ShownText::ofName(record["name"].text()).trimmed().section(' ', 0, 0);
    // "Alexandrina" has 11 letters and becomes "Alexandri...", while a name of exactly 10 stays
    // whole.
    if (firstName.size() > MAX_CARD_NAME_LENGTH)
        firstName = firstName.left(MAX_CARD_NAME_LENGTH - 1) + "...";

    FriendSummary summary = summarize(record, firstName);
    if (summary.pictureUrl.isEmpty())
        summary.pictureUrl = Platform::settings().defaultAvatarUrl;
    return summary;
}

FriendSummary FriendSummary::forProfile(const Json& record)
{
    const QString nickname = record["nickname"].text();
    return summarize(record, nickname.isEmpty() ? record["name"].text() : nickname);
}
