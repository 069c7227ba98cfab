/*
 * Checks how spinners, toasts, alerts and the date picker behave in `NativeDialogs`. Holders can
 * block the spinner, and while any block is held, calls to show or hide it leave the screen as it
 * is. Once the last block is lifted, a hide that came meanwhile is made up for. The tests read the
 * outcome from the recorded dialogs and move the fake clock by hand.
 */
#include "support/SessionTest.h"

namespace {

using Spinners = SessionTest;

TEST_F(Spinners, EachHolderLiftsOnlyItsOwnBlockAndTheLastCatchesUp)
{
    NativeDialogs& native = NativeDialogs::getIntance();
    const SpinnerBlock reading = SpinnerBlock::unique();
    const SpinnerBlock otherReading = SpinnerBlock::unique();
    native.showSpinner("first");
    NativeDialogs::holdBlock(reading);
    NativeDialogs::holdBlock(otherReading);
    NativeDialogs::holdBlock(otherReading);
    native.showSpinner("second");
    // Remembered rather than lost: it takes effect when the last block goes.
    native.hideSpinner();
    native.showToast("lost");

    NativeDialogs::liftBlock(reading);
    // The other holder's block still stands, so nothing has changed on the screen yet.
    EXPECT_TRUE(NativeDialogs::blockSpinner());
    native.showToast("lost too");
    native.showSpinner("lost as well");
    EXPECT_EQ(dialogs.spinner, "first");
    EXPECT_TRUE(native.isSpinnerVisible());

    // Held twice, lifted once: the hide that came during the block is carried out now.
    NativeDialogs::liftBlock(otherReading);
    EXPECT_FALSE(NativeDialogs::blockSpinner());
    EXPECT_FALSE(native.isSpinnerVisible());
    EXPECT_FALSE(dialogs.spinner);
    // Unlike the hide, toasts that came during the block are not made up for.
    EXPECT_TRUE(dialogs.toasts.isEmpty());

    // A spinner whose work is still running stays.
    native.showSpinner("third");
    NativeDialogs::holdBlock(SpinnerBlock::CITY_PAGING);
    // Lifting a block that nobody holds leaves the others in place.
    NativeDialogs::liftBlock(SpinnerBlock::SIGN_IN);
    EXPECT_TRUE(NativeDialogs::blockSpinner());
    NativeDialogs::liftBlock(SpinnerBlock::CITY_PAGING);
    EXPECT_EQ(dialogs.spinner, "third");
}

TEST_F(Spinners, AnAlertLiftsEveryBlockAtOnceAndShowsASecondLater)
{
    const SpinnerBlock reading = SpinnerBlock::unique();
    NativeDialogs::getIntance().showSpinner();
    NativeDialogs::holdBlock(SpinnerBlock::SIGN_IN);
    NativeDialogs::holdBlock(reading);
    NativeDialogs::getIntance().showAlert("Oops");
    EXPECT_FALSE(dialogs.spinner);
    EXPECT_FALSE(NativeDialogs::blockSpinner());

    // A holder that lifts its block afterwards takes down no spinner shown since.
    NativeDialogs::getIntance().showSpinner("next");
    // The alert had already lifted this block, so there is nothing left to catch up on and "next"
    // stays.
    NativeDialogs::liftBlock(reading);
    EXPECT_EQ(dialogs.spinner, "next");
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
    // Only the later request counts, and the month is passed on as 3, not counted from zero.
    EXPECT_EQ(fake::datePicker().shown, (QStringList{"2031", "3", "9", "1"}));

    emit fake::datePicker().status("CHANGE", "a");
    // Ignored, since only "CHANGE" reports a picked date.
    emit fake::datePicker().status("OTHER", "b");
    emit fake::datePicker().status("CHANGE", "c");
    // Destroying the caller ends its callbacks, so "d" is not recorded.
    caller.reset();
    emit fake::datePicker().status("CHANGE", "d");
    EXPECT_EQ(picks, (QStringList{"second:a", "second:c"}));
}

} // namespace
