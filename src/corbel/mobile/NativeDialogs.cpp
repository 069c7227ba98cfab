/*
 * Puts spinner, toasts, alerts and the date picker behind one object, and lets holders block the
 * spinner. While _blocks has an entry, showing is ignored and hiding is only remembered in
 * _hideWhenUnblocked. Lifting the last block then carries out the remembered hide. Alerts clear
 * all blocks first.
 */
#include "corbel/mobile/NativeDialogs.h"

#include "platform/Platform.h"

namespace {

// Fixed holders take 1 and 2; unique() counts on from 3, so its ids never meet theirs.
enum Holder { SignIn = 1, CityPaging, FirstUnique };

} // namespace

const SpinnerBlock SpinnerBlock::SIGN_IN{SignIn};
const SpinnerBlock SpinnerBlock::CITY_PAGING{CityPaging};

SpinnerBlock SpinnerBlock::unique()
{
    static int next = FirstUnique;
    return SpinnerBlock(next++);
}

void NativeDialogs::holdBlock(SpinnerBlock holder)
{
    QList<SpinnerBlock>& blocks = current()._blocks;
    if (!blocks.contains(holder))
        blocks << holder;
}

void NativeDialogs::liftBlock(SpinnerBlock holder)
{
    NativeDialogs& dialogs = current();
    // Lifting a block that was not held changes nothing, not even a pending hide.
    if (dialogs._blocks.removeAll(holder) > 0)
        dialogs.hideIfEndedWhileBlocked();
}

void NativeDialogs::liftEveryBlock()
{
    NativeDialogs& dialogs = current();
    dialogs._blocks.clear();
    dialogs.hideIfEndedWhileBlocked();
}

void NativeDialogs::hideIfEndedWhileBlocked()
{
    if (_blocks.isEmpty() && _hideWhenUnblocked)
        hideSpinner();
}

void NativeDialogs::showSpinner(const QString& message)
{
    // The message is dropped, not kept for later.
    if (!_blocks.isEmpty())
        return;
    _spinnerVisible = true;
    Platform::dialogs().showSpinner(message);
}

void NativeDialogs::hideSpinner()
{
    const bool blocked = !_blocks.isEmpty();
    // With a block held and the spinner up, this records the hide and leaves the spinner. When the
    // last block goes, hideSpinner() runs again, clears the flag and takes the spinner down.
    _hideWhenUnblocked = blocked && _spinnerVisible;
    if (blocked || !_spinnerVisible)
        return;
    _spinnerVisible = false;
    Platform::dialogs().hideSpinner();
}

void NativeDialogs::showAlert(const QString& message, const QString& title)
{
    // The blocks must go first, or hideSpinner() would only postpone the hide.
    liftEveryBlock();
    hideSpinner();
    Platform::clock().after(ALERT_DELAY, this,
                            [message, title] { Platform::dialogs().showAlert(title, message, "OK"); });
}

void NativeDialogs::showToast(const QString& message, std::chrono::seconds duration)
{
    // A toast during a block is lost, not queued.
    if (_blocks.isEmpty())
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
