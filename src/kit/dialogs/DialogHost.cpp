/*
 * Steers the drawn alert, spinner, photo source and date picker by keyboard. A change in what
 * shows raises modalChanged, on which takeKeys puts an event filter on the window. The filter
 * swallows key events while something modal shows, and hands each fresh press to the part that
 * comes first in press().
 */
#include "kit/dialogs/DialogHost.h"

#include <QGuiApplication>
#include <QQuickWindow>

namespace {

constexpr int DAYS_PER_WEEK = 7;

bool confirms(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

bool cancels(int key)
{
    return key == Qt::Key_Escape || key == Qt::Key_Back;
}

} // namespace

DialogHost::DialogHost(QQuickItem* parent)
    : QQuickItem(parent), _dialogs(dynamic_cast<DrawnDialogs*>(&Platform::dialogs())),
      _datePicker(qobject_cast<DrawnDatePicker*>(&Platform::datePicker())),
      _photoSource(qobject_cast<DrawnPhotoSource*>(&Platform::photoSource()))
{
    // A dialog may open before this item has a window, so either change has to trigger takeKeys.
    connect(this, &QQuickItem::windowChanged, this, &DialogHost::takeKeys);
    connect(this, &DialogHost::modalChanged, this, &DialogHost::takeKeys);
    if (_dialogs) {
        connect(_dialogs, &DrawnDialogs::spinnerChanged, this, &DialogHost::modalChanged);
        connect(_dialogs, &DrawnDialogs::alertChanged, this, &DialogHost::modalChanged);
    }
    if (_datePicker)
        connect(_datePicker, &DrawnDatePicker::openChanged, this, &DialogHost::modalChanged);
    if (_photoSource)
        connect(_photoSource, &DrawnPhotoSource::openChanged, this, &DialogHost::modalChanged);
}

bool DialogHost::isModal() const
{
    return (_dialogs && (_dialogs->isAlertVisible() || _dialogs->isSpinnerVisible())) ||
           (_datePicker && _datePicker->isOpen()) || (_photoSource && _photoSource->coversStage());
}

// The filter is not removed when a dialog closes: eventFilter itself lets keys through once
// nothing is modal.
void DialogHost::takeKeys()
{
    if (!window() || !isModal())
        return;
    // Installing a filter again moves it ahead of any that came since.
    window()->installEventFilter(this);
    QGuiApplication::inputMethod()->hide();
}

bool DialogHost::eventFilter(QObject* /*watched*/, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
        return false;

    const auto* key = static_cast<QKeyEvent*>(event);
    // Escape that closes an alert leaves nothing modal, yet its repeats and its release are still
    // swallowed here, so the screen below never sees half a key stroke.
    const bool isHeld = key->key() == _heldKey && (key->isAutoRepeat() || type == QEvent::KeyRelease);
    if (!isHeld && !isModal())
        return false;

    // Repeats don't reach press(), or holding Return would dismiss a whole queue of alerts.
    if (type == QEvent::KeyPress && !key->isAutoRepeat()) {
        _heldKey = key->key();
        press(key->key());
    } else if (type == QEvent::KeyRelease && isHeld && !key->isAutoRepeat()) {
        _heldKey = 0;
    }
    // Accepting a ShortcutOverride keeps the key from setting off a shortcut.
    event->accept();
    return true;
}

void DialogHost::press(int key)
{
    if (_dialogs && _dialogs->isAlertVisible()) {
        if (confirms(key) || cancels(key))
            _dialogs->dismissAlert();
    } else if (_dialogs && _dialogs->isSpinnerVisible()) {
        // A spinner can't be dismissed by key, and the parts behind it get none either.
        return;
    } else if (_photoSource && _photoSource->coversStage()) {
        if (cancels(key))
            _photoSource->cancel();
    } else if (_datePicker && _datePicker->isOpen()) {
        pressInDatePicker(key);
    }
}

void DialogHost::pressInDatePicker(int key)
{
    // Up and Down move by a row of the calendar. A key that isn't listed yields 0, which leaves
    // the day as it is.
    static const QHash<int, int> DAY_STEPS = {
        {Qt::Key_Left, -1}, {Qt::Key_Right, 1}, {Qt::Key_Up, -DAYS_PER_WEEK}, {Qt::Key_Down, DAYS_PER_WEEK}};
    if (confirms(key))
        _datePicker->accept();
    else if (cancels(key))
        _datePicker->removePicker();
    else if (_datePicker->asksDate())
        _datePicker->addDays(DAY_STEPS.value(key));
}
