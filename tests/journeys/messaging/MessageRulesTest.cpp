/*
 * Checks, without the app, how message times become age labels and how a message's raw text
 * becomes the text shown.
 */
#include "screens/messaging/MessageRules.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

using namespace MessageRules;

TEST(MessageRules, AgeLabels)
{
    const QDateTime now({2025, 3, 3}, {12, 0}, Qt::UTC);
    // Units are cut off, not rounded: 59 minutes and 59 seconds give "59 mins". From 31 days on,
    // calendar months are subtracted instead, so 31 January to 3 March gives 3 - 1 = 2 months.
    const std::pair<const char*, const char*> cases[] = {
        {"2025-03-04T12:00:00Z", "now"},
        {"2025-03-03T11:59:01Z", "now"},
        {"2025-03-03T11:59:00Z", "1 min"},
        {"2025-03-03T11:00:01Z", "59 mins"},
        {"2025-03-03T10:01:00Z", "1 hr"},
        {"2025-03-02T12:00:01Z", "23 hrs"},
        {"2025-03-02T12:00:00Z", "1 day"},
        {"2025-01-31T13:00:00Z", "30 days"},
        {"2025-01-31T12:00:00Z", "2 months"},
        {"2023-12-25T12:00:00Z", "15 months"},
        {"2025-03-03T08:55:00.000-03:00", "5 mins"},
        {"2025-03-03T15:30:00+05:30", "2 hrs"},
        {"yesterday", ""},
    };
    for (const auto& [createdAt, label] : cases)
        EXPECT_EQ(timeDifference(timeOf(createdAt), now), label) << createdAt;

    EXPECT_EQ(timeDifference(timeOf("2025-01-01T12:00:00Z"), timeOf("2025-02-01T12:00:00Z")), "1 month");
    // A time without an offset is read as local time.
    EXPECT_EQ(timeOf("2025-03-03T08:55:10.5"), QDateTime({2025, 3, 3}, {8, 55, 10, 500}, Qt::LocalTime));
}

TEST(MessageRules, OnlyLineBreakTagsAndEscapedQuotesAreInterpreted)
{
    // Backslashes go where they precede a quote, be it three or one; the one in d\e stays.
    EXPECT_EQ(shownText(R"(a<br>b \\\"c\" d\e <b>f</b>)"), R"(a  b "c" d\e <b>f</b>)");
}
