// The one gateway to the spinner, toasts, alerts and the date picker.
#pragma once

#include "corbel/mobile/NativeEvent.h"
#include "native/mobile/DatePicker.h"
#include "platform/Clock.h"

#include <QList>

/// Names one holder of the spinner block, so that each holder lifts only its own and the end of one silent
/// piece of work leaves the others silent.
class SpinnerBlock
{
public:
    /// Holds the first spinner of a sign-in up through the whole loading chain.
    static const SpinnerBlock SIGN_IN;
    /// Keeps the requests for a city's Local Friends unseen while its pages arrive.
    static const SpinnerBlock CITY_PAGING;

    /// A holder of its own, such as one request that runs unseen.
    [[nodiscard]] static SpinnerBlock unique();

    friend bool operator==(SpinnerBlock, SpinnerBlock) = default;

private:
    explicit constexpr SpinnerBlock(int id) : _id(id) {}

    int _id;
};

class NativeDialogs : public QObject, public Singleton<NativeDialogs>
{
    Q_OBJECT

public:
    static constexpr std::chrono::seconds DEFAULT_TOAST_DURATION{4};
    static constexpr std::chrono::milliseconds ALERT_DELAY{1000};

    [[nodiscard]] static NativeDialogs& getIntance() { return current(); }

    /// While any holder keeps a block, the spinner stays as it is and toasts are dropped: one spinner can
    /// then span a chain of requests, and background requests can run unseen.
    [[nodiscard]] static bool blockSpinner() { return !current()._blocks.isEmpty(); }
    /// Holding a block that is held already changes nothing.
    static void holdBlock(SpinnerBlock holder);
    /// Leaves the blocks of other holders in force. Once the last is lifted, a spinner whose work ended
    /// meanwhile goes down.
    static void liftBlock(SpinnerBlock holder);
    /// What every alert does, so that nothing can keep its spinner up.
    static void liftEveryBlock();

    /// Replaces the spinner that shows.
    void showSpinner(const QString& message = {});
    void hideSpinner();
    [[nodiscard]] bool isSpinnerVisible() const { return _spinnerVisible; }

    /// Lifts every block and hides the spinner at once; the alert itself follows after `ALERT_DELAY`.
    void showAlert(const QString& message, const QString& title = {});
    void showToast(const QString& message, std::chrono::seconds duration = DEFAULT_TOAST_DURATION);

    void showDatePicker(QDate date, DatePicker::Mode type, QObject* owner, DatePicker::Callback callback);
    void hideDatePicker();

signals:
    void dispatched(const NativeEvent& event);

private:
    void hideIfEndedWhileBlocked();

    QList<SpinnerBlock> _blocks;
    bool _spinnerVisible = false;
    bool _hideWhenUnblocked = false;
};
