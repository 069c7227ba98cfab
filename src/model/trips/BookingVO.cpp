/*
 * Turns a booking record into flat fields and finds its first and last day by sorting the day
 * texts by the date `dayOf` reads from them.
 */
#include "model/trips/BookingVO.h"

#include <QRegularExpression>

BookingVO::BookingVO(const Json& record)
    : id(record["id"].text()), raw(record), name(record["state"].text()), frienditem(record["friend"]),
      cityVO(Json().with("id", record["city"]["id"]).with("city", record["city"]["name"]),
             record["city"]["name"].textOrEmpty())
{
    QStringList days;
    for (const Json& date : record["dates"].list()) {
        if (const QString day = date["scheduled_at"].text(); !day.isEmpty())
            days << day;
    }
    if (days.isEmpty())
        return;
    // Sorted as dates, because as plain text "2024-10-2" would come after "2024-10-12".
    std::ranges::stable_sort(days, {}, dayOf);
    start_date = days.first();
    end_date = days.last();
}

QDate dayOf(const QString& text)
{
    // The lookahead makes "2024-01-123" fail instead of being read as day 12.
    static const QRegularExpression pattern(R"(^(\d{4})-(\d{1,2})-(\d{1,2})(?!\d))");
    const QRegularExpressionMatch match = pattern.match(text);
    // Without a match the captures are empty and convert to 0, and year, month and day 0 make an
    // invalid date.
    return {match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt()};
}
