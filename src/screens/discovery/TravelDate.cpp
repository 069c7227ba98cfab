/*
 * Shows one travel date and lets the user change it. text() prefers this visit's pick, then the
 * session's date, then a prompt.
 */
#include "screens/discovery/TravelDate.h"

#include "corbel/mobile/NativeDialogs.h"
#include "platform/Platform.h"

QString TravelDate::text() const
{
    if (!_picked.isEmpty())
        return _picked;
    const QString stored = UserProfile::user().*_stored;
    return stored.isEmpty() ? "select a date" : stored;
}

void TravelDate::pick()
{
    const QDate today = Platform::clock().now().toLocalTime().date();
    NativeDialogs::getIntance().showDatePicker(today, DatePicker::MODE_DATE, this,
                                               [this](const QString& answer) { onPicked(answer); });
}

void TravelDate::onPicked(const QString& answer)
{
    const QString date = answer.section(' ', 0, 0);
    // An answer that isn't shaped like a date leaves the earlier pick in place.
    if (date.count('-') != 2)
        return;
    _picked = date;
    // The session takes the year last: "2030-05-09 00:00" is cut to "2030-05-09" and stored as
    // "05-09-2030".
    UserProfile::user().*_stored = date.section('-', 1) + '-' + date.section('-', 0, 0);
    emit textChanged();
}
