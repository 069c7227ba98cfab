// The date picker of a device that has none of its own: a calendar, a time of day, or both.
#pragma once

#include "platform/Dialogs.h"

#include <QtQml/qqmlregistration.h>

class DrawnDatePicker : public DatePickerExtension
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A part of the platform")
    Q_PROPERTY(bool open READ isOpen NOTIFY openChanged)
    Q_PROPERTY(bool asksDate READ asksDate NOTIFY changed)
    Q_PROPERTY(bool asksTime READ asksTime NOTIFY changed)
    Q_PROPERTY(QString heading READ heading NOTIFY changed)
    Q_PROPERTY(QString month READ month NOTIFY changed)
    Q_PROPERTY(QStringList weekdays READ weekdays CONSTANT)
    Q_PROPERTY(int firstColumn READ firstColumn NOTIFY changed)
    Q_PROPERTY(int daysInMonth READ daysInMonth NOTIFY changed)
    Q_PROPERTY(int day READ day NOTIFY changed)
    Q_PROPERTY(int today READ today NOTIFY changed)
    Q_PROPERTY(QString hour READ hour NOTIFY changed)
    Q_PROPERTY(QString minute READ minute NOTIFY changed)

public:
    /// Always shows centred: on a stage the size of a phone there is no room beside an anchor.
    void showPicker(const QString& year, const QString& month, const QString& day, unsigned mode,
                    std::optional<QRectF> anchor) override;
    Q_INVOKABLE void removePicker() override;

    [[nodiscard]] bool isOpen() const { return _open; }
    [[nodiscard]] bool asksDate() const;
    [[nodiscard]] bool asksTime() const;

    [[nodiscard]] QString heading() const;
    [[nodiscard]] QString month() const;
    /// Monday first.
    [[nodiscard]] static QStringList weekdays();
    /// The column of the month's first day.
    [[nodiscard]] int firstColumn() const;
    [[nodiscard]] int daysInMonth() const { return _date.daysInMonth(); }
    [[nodiscard]] int day() const { return _date.day(); }
    /// 0 in any other month than the present one.
    [[nodiscard]] int today() const;
    [[nodiscard]] QString hour() const { return _time.toString(u"HH"); }
    [[nodiscard]] QString minute() const { return _time.toString(u"mm"); }

    Q_INVOKABLE void selectDay(int day);
    Q_INVOKABLE void addDays(int days);
    Q_INVOKABLE void addMonths(int months);
    Q_INVOKABLE void addMinutes(int minutes);
    /// Closes the picker and reports what is selected.
    Q_INVOKABLE void accept();

signals:
    void openChanged();
    void changed();

private:
    void select(QDate date);
    void setOpen(bool open);

    bool _open = false;
    unsigned _mode = 0;
    QDate _date;
    QTime _time;
};
