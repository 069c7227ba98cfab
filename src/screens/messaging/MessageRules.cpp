/*
 * Turns the server's timestamps and bodies into what a conversation shows. timeDifference() tries
 * the largest unit first and falls through to smaller ones, so the order of its tests matters.
 */
#include "screens/messaging/MessageRules.h"

#include <QRegularExpression>

#include <chrono>

namespace {

constexpr int MOST_DAYS = 30;
constexpr int MONTHS_PER_YEAR = 12;

QString counted(qint64 count, const char* unit)
{
    return QString::number(count) + ' ' + unit + (count == 1 ? "" : "s");
}

} // namespace

QDateTime MessageRules::timeOf(const QString& createdAt)
{
    return QDateTime::fromString(createdAt, Qt::ISODateWithMs);
}

QString MessageRules::timeDifference(const QDateTime& startTime, const QDateTime& endTime)
{
    using namespace std::chrono;
    if (!startTime.isValid())
        return {};
    const milliseconds age(startTime.msecsTo(endTime));
    // Exactly 30 full days still read "30 days". From 31 on, a month boundary has surely been
    // crossed, so the label can't be "0 months".
    if (floor<days>(age).count() > MOST_DAYS)
        return counted(monthDifference(startTime, endTime), "month");
    if (age >= days(1))
        return counted(floor<days>(age).count(), "day");
    if (age >= 1h)
        return counted(floor<hours>(age).count(), "hr");
    if (age >= 1min)
        return counted(floor<minutes>(age).count(), "min");
    // Also the answer for a start that lies after the end, as when two clocks disagree.
    return "now";
}

int MessageRules::monthDifference(const QDateTime& start, const QDateTime& end)
{
    const QDate from = start.toUTC().date();
    const QDate to = end.toUTC().date();
    // From 31 December to 1 January: 1 * 12 + 1 - 12 = 1.
    return (to.year() - from.year()) * MONTHS_PER_YEAR + to.month() - from.month();
}

QString MessageRules::shownText(QString body)
{
    // Takes a whole run of backslashes before a quote. The lookbehind and the possessive ++ make a
    // long run without a quote fail once, not again from each backslash in it.
    static const QRegularExpression escapedQuote(R"((?<!\\)\\++")");
    return body.replace("<br>", "  ").replace(escapedQuote, "\"");
}
