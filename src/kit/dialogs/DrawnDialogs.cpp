/*
 * Keeps what the spinner, toast and alerts show, and signals each change to whoever draws them.
 * Alerts queue up, while a new spinner or toast replaces the last.
 */
#include "kit/dialogs/DrawnDialogs.h"

#include "kit/dialogs/DrawnDatePicker.h"

void DrawnDialogs::showSpinner(const QString& message)
{
    _spinner = message;
    emit spinnerChanged();
}

void DrawnDialogs::hideSpinner()
{
    _spinner.reset();
    emit spinnerChanged();
}

void DrawnDialogs::showToast(const QString& message, std::chrono::seconds duration)
{
    // Replacing the timer keeps the earlier toast's end from cutting the new one short.
    _toastEnd.emplace(duration, [this] { setToast({}); }).start();
    setToast(message);
}

void DrawnDialogs::setToast(const QString& message)
{
    _toast = message;
    emit toastChanged();
}

void DrawnDialogs::showAlert(const QString& title, const QString& message, const QString& button)
{
    _alerts.append({title, message, button});
    emit alertChanged();
}

void DrawnDialogs::dismissAlert()
{
    if (_alerts.isEmpty())
        return;
    _alerts.removeFirst();
    // Also tells the view to show the next alert, if one waits.
    emit alertChanged();
}

void useDrawnDialogs(PlatformParts& parts)
{
    parts.dialogs = std::make_unique<DrawnDialogs>();
    parts.datePicker = std::make_unique<DrawnDatePicker>();
}
