// How the server's messages are read: their time, their age label and their text.
#pragma once

#include <QDateTime>

namespace MessageRules {

/// In the zone that the text names, or else in the device's. Invalid when it is no date and time.
[[nodiscard]] QDateTime timeOf(const QString& createdAt);

/// "now", "5 mins", "1 hr", "3 days", "2 months". Empty without a valid `startTime`.
[[nodiscard]] QString timeDifference(const QDateTime& startTime, const QDateTime& endTime);

/// In calendar months of UTC, whatever the days.
[[nodiscard]] int monthDifference(const QDateTime& start, const QDateTime& end);

/// Without the line-break tags and escaped quotes that the web site leaves in a body.
[[nodiscard]] QString shownText(QString body);

} // namespace MessageRules
