#include "support/SessionTest.h"

namespace {

using Spinners = SessionTest;

TEST_F(Spinners, TheBlockFreezesTheSpinnerAndItsEndCatchesUp)
{
    NativeDialogs& native = NativeDialogs::getIntance();
    native.showSpinner("first");
    NativeDialogs::setBlockSpinner(true);
    native.showSpinner("second");
    native.hideSpinner();
    native.showToast("lost");
    EXPECT_EQ(dialogs.spinner, "first");

    NativeDialogs::setBlockSpinner(false);
    EXPECT_FALSE(native.isSpinnerVisible());
    EXPECT_FALSE(dialogs.spinner);
    EXPECT_TRUE(dialogs.toasts.isEmpty());

    // A spinner whose work is still running stays.
    native.showSpinner("third");
    NativeDialogs::setBlockSpinner(true);
    NativeDialogs::setBlockSpinner(false);
    EXPECT_EQ(dialogs.spinner, "third");
}

TEST_F(Spinners, AnAlertLiftsTheBlockAtOnceAndShowsASecondLater)
{
    NativeDialogs::getIntance().showSpinner();
    NativeDialogs::setBlockSpinner(true);
    NativeDialogs::getIntance().showAlert("Oops");
    EXPECT_FALSE(dialogs.spinner);
    EXPECT_FALSE(NativeDialogs::blockSpinner());
    fake::clock().advance(999ms);
    EXPECT_TRUE(dialogs.alerts.isEmpty());
    fake::clock().advance(1ms);
    EXPECT_EQ(dialogs.alerts, QStringList{"Oops"});
}

using DatePicking = SessionTest;

TEST_F(DatePicking, EveryPickReachesTheLatestCallerWhileItLives)
{
    QStringList picks;
    auto caller = std::make_unique<QObject>();
    const auto open = [&](const QString& name) {
        NativeDialogs::getIntance().showDatePicker(
            {2031, 3, 9}, DatePicker::MODE_DATE, caller.get(),
            [&picks, name](const QString& date) { picks << name + date; });
    };
    open("first:");
    open("second:");
    EXPECT_EQ(fake::datePicker().shown, (QStringList{"2031", "3", "9", "1"}));

    emit fake::datePicker().status("CHANGE", "a");
    emit fake::datePicker().status("OTHER", "b");
    emit fake::datePicker().status("CHANGE", "c");
    caller.reset();
    emit fake::datePicker().status("CHANGE", "d");
    EXPECT_EQ(picks, (QStringList{"second:a", "second:c"}));
}

} // namespace
