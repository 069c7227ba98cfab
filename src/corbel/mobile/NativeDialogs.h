// The one gateway to the spinner, toasts, alerts and the date picker.
#pragma once

#include "corbel/mobile/NativeEvent.h"
#include "native/mobile/DatePicker.h"
#include "platform/Clock.h"

class NativeDialogs : public QObject, public Singleton<NativeDialogs>
{
    Q_OBJECT

public:
    static constexpr std::chrono::seconds DEFAULT_TOAST_DURATION{4};
    static constexpr std::chrono::milliseconds ALERT_DELAY{1000};

    [[nodiscard]] static NativeDialogs& getIntance() { return current(); }

    /// While set, the spinner stays as it is and toasts are dropped: one spinner can then span a chain of
    /// requests, and background requests can run unseen.
    [[nodiscard]] static bool blockSpinner() { return current()._blocked; }
    /// Lifting the block also takes down a spinner whose work ended meanwhile.
    static void setBlockSpinner(bool blocked);

    /// Replaces the spinner that shows.
    void showSpinner(const QString& message = {});
    void hideSpinner();
    [[nodiscard]] bool isSpinnerVisible() const { return _spinnerVisible; }

    /// Lifts the block and hides the spinner at once; the alert itself follows after `ALERT_DELAY`.
    void showAlert(const QString& message, const QString& title = {});
    void showToast(const QString& message, std::chrono::seconds duration = DEFAULT_TOAST_DURATION);

    void showDatePicker(QDate date, DatePicker::Mode type, QObject* owner, DatePicker::Callback callback);
    void hideDatePicker();

signals:
    void dispatched(const NativeEvent& event);

private:
    bool _blocked = false;
    bool _spinnerVisible = false;
    bool _hideWhenUnblocked = false;
};
