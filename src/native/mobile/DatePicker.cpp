/*
 * Links callers to the platform's date picker. The constructor makes one connection for good, and
 * `displayDatePicker` only swaps the owner and callback which that connection looks up on each
 * event.
 */
#include "native/mobile/DatePicker.h"

#include "platform/Platform.h"

DatePicker::DatePicker()
{
    connect(&Platform::datePicker(), &DatePickerExtension::status, this,
            [this](const QString& code, const QString& level) {
                // Runs from a copy, since the callback may open the picker again and so replace
                // `_callback` while it is still executing.
                const Callback callback = _callback;
                if (code == EVENT_CHANGE && _owner && callback)
                    callback(level);
            });
}

bool DatePicker::isSupported()
{
    return Platform::datePicker().isSupported();
}

void DatePicker::displayDatePicker(QDate date, QObject* owner, Callback callback, Mode mode,
                                   std::optional<QRectF> anchor)
{
    if (!isSupported())
        return;
    _owner = owner;
    _callback = std::move(callback);
    Platform::datePicker().showPicker(QString::number(date.year()), QString::number(date.month()),
                                      QString::number(date.day()), mode, anchor);
}

void DatePicker::removeDatePicker()
{
    if (isSupported())
        Platform::datePicker().removePicker();
}
