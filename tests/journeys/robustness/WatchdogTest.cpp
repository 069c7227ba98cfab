// The other tests of this folder are worth only as much as the watchdog finds.
#include "journeys/robustness/Rig.h"

#include "services/BookingCommands.h"
#include "services/SOLKCommand.h"
#include "support/Paying.h"

#include <QFile>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <gtest/gtest-spi.h>

namespace {

// Provokes one fault after another in the same run. A step passes only on exactly one finding, so
// each fault has to be gone, or to be reported just once, before the next step looks.
TEST(Watchdog, FindsEachKindOfFault)
{
    Rig rig(0);
    rig.startOver(&demo::TRAVELLER);
    const auto expectFinding = [&](const QString& beginning) {
        rig.app.settle();
        rig.watchdog.inspect();
        rig.watchdog.inspectFiles();
        const QStringList findings = rig.watchdog.takeFindings();
        EXPECT_TRUE(findings.size() == 1 && findings[0].startsWith(beginning))
            << qPrintable(beginning + " <> " + findings.join(", "));
    };

    NativeDialogs::getIntance().showSpinner();
    expectFinding("A spinner is left up");
    NativeDialogs::holdBlock(SpinnerBlock::unique());
    expectFinding("The spinner is left blocked");

    NativeDialogs::getIntance().showToast("US$ NaN");
    expectFinding("Drawn: US$ NaN");
    // Waits out the toast, so that the next inspection does not find its text again.
    rig.app.advance(NativeDialogs::DEFAULT_TOAST_DURATION);

    makeCommand<BookingReject>("").load();
    expectFinding("A request lacks a value");
    // Inside a key or an id such a word is no value of its own.
    makeCommand<BookingReject>("0x4inf5").load();
    rig.app.settle();
    rig.watchdog.inspect();
    EXPECT_EQ(rig.watchdog.takeFindings(), QStringList());

    // The same payment goes out three times. The second has a new intent but the same screen, the
    // third a new screen but the intent of the second: sharing either one is enough for a finding.
    const auto pay = [] { makeCommand<BookingPayment>("508", CreditCard{"T", "1", "1", "1"}).load(); };
    pay();
    rig.app.settle();
    rig.watchdog.beginIntent();
    pay();
    expectFinding("Sent twice");
    rig.app.open(Main::HISTORY);
    pay();
    expectFinding("Sent twice");

    // This category leaves debug messages off by default. The token gets into the log only because
    // the watchdog turns them on.
    const QLoggingCategory log("solk.test", QtInfoMsg);
    qCDebug(log) << SOLKCommand::TOKEN;
    expectFinding("A secret is in the log");
    Platform::stores().write("login", {{"pass", demo::PASSWORD}});
    expectFinding("A secret is in the store");
    // Empties the store, or the password would be found again in the next step.
    rig.storage.stores.clear();
    QFile file(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + "/card");
    // The file stays open during the inspection, so the card number must be flushed to be readable
    // there.
    ASSERT_TRUE(file.open(QFile::WriteOnly) && file.write(paying::GOOD_CARD) && file.flush());
    expectFinding("A secret is in the file");
    file.remove();

    UserProfile::user().signOut();
    expectFinding("Nobody is signed in");

    // A warning fails a test by itself. This macro catches that failure and demands that it names
    // the warning.
    EXPECT_NONFATAL_FAILURE(qWarning("Unheard of"), "Unheard of");
}

} // namespace
