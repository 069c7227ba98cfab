// Opens the device's date picker at a date and hands back what the user picks.
#pragma once

#include "platform/Singleton.h"

#include <QDate>
#include <QPointer>
#include <QRectF>

#include <functional>
#include <optional>

class DatePicker : public QObject, public Singleton<DatePicker>
{
public:
    enum Mode : unsigned { MODE_DATE_AND_TIME = 0, MODE_DATE = 1, MODE_TIME = 2 };
    static inline const QString EVENT_CHANGE = "CHANGE";

    /// Receives text whose first word is the date as year-month-day.
    using Callback = std::function<void(const QString&)>;

    DatePicker();

    [[nodiscard]] static DatePicker& getInstance() { return current(); }
    [[nodiscard]] static bool isSupported();

    /// `callback` replaces the one before and gets every pick from now on, as long as `owner` lives.
    void displayDatePicker(QDate date, QObject* owner, Callback callback, Mode mode = MODE_DATE_AND_TIME,
                           std::optional<QRectF> anchor = {});
    void removeDatePicker();

private:
    QPointer<QObject> _owner;
    Callback _callback;
};
