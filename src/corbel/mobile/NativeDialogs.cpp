#include "corbel/mobile/NativeDialogs.h"

#include "platform/Platform.h"

void NativeDialogs::setBlockSpinner(bool blocked)
{
    NativeDialogs& dialogs = current();
    dialogs._blocked = blocked;
    if (!blocked && dialogs._hideWhenUnblocked)
        dialogs.hideSpinner();
}

void NativeDialogs::showSpinner(const QString& message)
{
    if (_blocked)
        return;
    _spinnerVisible = true;
    Platform::dialogs().showSpinner(message);
}

void NativeDialogs::hideSpinner()
{
    _hideWhenUnblocked = _blocked && _spinnerVisible;
    if (_blocked || !_spinnerVisible)
        return;
    _spinnerVisible = false;
    Platform::dialogs().hideSpinner();
}

void NativeDialogs::showAlert(const QString& message, const QString& title)
{
    _blocked = false;
    hideSpinner();
    Platform::clock().after(ALERT_DELAY, this,
                            [message, title] { Platform::dialogs().showAlert(title, message, "OK"); });
}

void NativeDialogs::showToast(const QString& message, std::chrono::seconds duration)
{
    if (!_blocked)
        Platform::dialogs().showToast(message, duration);
}

void NativeDialogs::showDatePicker(QDate date, DatePicker::Mode type, QObject* owner,
                                   DatePicker::Callback callback)
{
    DatePicker::getInstance().displayDatePicker(date, owner, std::move(callback), type);
    emit dispatched({NativeEvent::ON_SHOW_DATEPICKER});
}

void NativeDialogs::hideDatePicker()
{
    DatePicker::getInstance().removeDatePicker();
    emit dispatched({NativeEvent::ON_HIDE_DATEPICKER});
}
