// The device's spinner, toast, alert and date picker. The app reaches them through NativeDialogs.
#pragma once

#include <QDate>
#include <QObject>
#include <QRectF>

#include <chrono>
#include <optional>

class Dialogs
{
public:
    virtual ~Dialogs() = default;

    /// The spinner is modal; an empty `message` shows no line of text.
    virtual void showSpinner(const QString& message) = 0;
    virtual void hideSpinner() = 0;
    virtual void showToast(const QString& message, std::chrono::seconds duration) = 0;
    /// Stays until its one button is tapped. Several alerts show one after the other.
    virtual void showAlert(const QString& title, const QString& message, const QString& button) = 0;
};

class DatePickerExtension : public QObject
{
    Q_OBJECT

public:
    [[nodiscard]] virtual bool isSupported() const { return true; }

    /// Year, month (1 to 12) and day are decimal texts; `mode` is 0 for date and time, 1 date, 2 time.
    virtual void showPicker(const QString& year, const QString& month, const QString& day, unsigned mode,
                            std::optional<QRectF> anchor) = 0;
    virtual void removePicker() = 0;

signals:
    /// Code "CHANGE" carries the picked date as "YYYY-MM-DD", followed by a blank and the time if one was
    /// asked.
    void status(const QString& code, const QString& level);
};
