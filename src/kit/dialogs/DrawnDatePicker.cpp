/*
 * Holds one selected date and time, which the calendar's properties are worked out from.
 * showPicker sets them and opens the picker, the add and select methods change them, and accept
 * closes it and reports them, while removePicker closes it without a report.
 */
#include "kit/dialogs/DrawnDatePicker.h"

#include "native/mobile/DatePicker.h"
#include "platform/Platform.h"

void DrawnDatePicker::showPicker(const QString& year, const QString& month, const QString& day, unsigned mode,
                                 std::optional<QRectF> /*anchor*/)
{
    const QDateTime now = Platform::clock().now();
    // Text that isn't a number turns into 0, which makes the date invalid, as 30 February is; the
    // picker then starts at today.
    const QDate asked(year.toInt(), month.toInt(), day.toInt());
    _mode = mode;
    _time = now.time();
    select(asked.isValid() ? asked : now.date());
    setOpen(true);
}

void DrawnDatePicker::removePicker()
{
    setOpen(false);
}

bool DrawnDatePicker::asksDate() const
{
    return _mode != DatePicker::MODE_TIME;
}

bool DrawnDatePicker::asksTime() const
{
    return _mode != DatePicker::MODE_DATE;
}

QString DrawnDatePicker::heading() const
{
    return asksDate() ? _date.toString(u"ddd, MMM d, yyyy") : _time.toString(u"HH:mm");
}

QString DrawnDatePicker::month() const
{
    return _date.toString(u"MMMM yyyy");
}

QStringList DrawnDatePicker::weekdays()
{
    return {"Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"};
}

int DrawnDatePicker::firstColumn() const
{
    // For Wednesday 15 May 2024 this steps back 14 days to 1 May, also a Wednesday: 3 - 1 gives
    // column 2.
    return _date.addDays(1 - _date.day()).dayOfWeek() - Qt::Monday;
}

int DrawnDatePicker::today() const
{
    const QDate now = Platform::clock().now().date();
    return now.year() == _date.year() && now.month() == _date.month() ? now.day() : 0;
}

void DrawnDatePicker::selectDay(int day)
{
    addDays(day - _date.day());
}

void DrawnDatePicker::addDays(int days)
{
    select(_date.addDays(days));
}

void DrawnDatePicker::addMonths(int months)
{
    // A day that the new month lacks becomes its last: 31 January goes to the end of February.
    select(_date.addMonths(months));
}

void DrawnDatePicker::addMinutes(int minutes)
{
    // Wraps at midnight without touching the date: 23:50 and 20 minutes give 00:10 of the same
    // day.
    _time = _time.addSecs(static_cast<int>(std::chrono::seconds(std::chrono::minutes(minutes)).count()));
    emit changed();
}

void DrawnDatePicker::accept()
{
    setOpen(false);
    const QString date = _date.toString(Qt::ISODate);
    // A picker for the time alone still reports the date in front of it.
    emit status(DatePicker::EVENT_CHANGE, asksTime() ? date + _time.toString(u" HH:mm") : date);
}

void DrawnDatePicker::select(QDate date)
{
    _date = date;
    emit changed();
}

void DrawnDatePicker::setOpen(bool open)
{
    if (std::exchange(_open, open) != open)
        emit openChanged();
}
