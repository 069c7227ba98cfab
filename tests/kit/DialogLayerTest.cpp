/*
 * Tests the dialogs that the app draws itself, in a small scene with a text input, a pop-up and
 * the DialogLayer. A test asks for a dialog through Platform::dialogs() or DeviceServices, then
 * acts as a finger, a keyboard or a screen reader. The scene's touches and the window's
 * backPresses show what got past a dialog, and picked and focusMoves record what came out of it,
 * in order.
 */
#include "corbel/mobile/DeviceServices.h"
#include "kit/base/BusChanges.h"
#include "kit/dialogs/DrawnDatePicker.h"
#include "kit/dialogs/DrawnDialogs.h"
#include "kit/dialogs/DrawnPhotoSource.h"
#include "support/Pictures.h"
#include "support/QmlFixture.h"

#include <QDir>
#include <QTemporaryDir>

using testing::ElementsAre;

namespace {

// Starts from the fake parts and puts the drawn dialogs and the drawn photo source over them. The
// rest of the platform stays fake.
PlatformParts drawnParts(DeviceStorage& storage)
{
    PlatformParts parts = fakeParts(exampleSettings(), storage);
    useDrawnDialogs(parts);
    parts.photoSource = std::make_unique<DrawnPhotoSource>();
    return parts;
}

class DialogLayerTest : public QmlFixture
{
protected:
    DialogLayerTest() : QmlFixture({640, 1136}, drawnParts)
    {
        // Counts the Back presses that reach the window's own signal; one that a dialog takes is
        // not among them.
        QObject::connect(&window, &StageWindow::backPressed, [this] { ++backPresses; });
        // The touch area fills the scene, so a touch that no dialog holds back is counted. The
        // pop-up's button adds to the same count. DialogLayer comes last, which puts it above its
        // siblings.
        load(R"(Item {
            id: root
            property int touches: 0
            MultiPointTouchArea { anchors.fill: parent; onPressed: ++root.touches }
            TextInput { id: input; objectName: "input"; focus: true; Accessible.name: "Remarks" }
            ModalPopup {
                id: popup
                closesOnTapOutside: true
                Button { text: "Under"; onPressed: ++root.touches }
            }
            DialogLayer {}
        })");
    }

    // The switch holds for the whole process and would otherwise stay on in the next test.
    ~DialogLayerTest() override { QAccessible::setActive(false); }

    // Always starts from 31 January 2027, the last day of its month and a Sunday; the tests count
    // from there.
    void showDatePicker(DatePicker::Mode mode)
    {
        services.dialogs.showDatePicker({2027, 1, 31}, mode, &window,
                                        [this](const QString& date) { picked << date; });
    }

    /// What a screen reader hears of the focus, once one is about: the name and role of each item that takes
    /// it.
    void followFocus()
    {
        QAccessible::setActive(true);
        QObject::connect(&window, &QQuickWindow::activeFocusItemChanged, [this] {
            const QAccessibleInterface* node =
                QAccessible::queryAccessibleInterface(window.activeFocusItem());
            if (!node) {
                focusMoves << "?";
                return;
            }
            // A control is read with the dialog that holds it.
            QString read = node->text(QAccessible::Name);
            // Goes up through all the parents, so the button of an alert called "Sorry" is read as
            // "Sorry: OK". The alert itself is read by its bare name, as the walk begins at its
            // parent.
            for (const QAccessibleInterface* up = node->parent(); up; up = up->parent()) {
                if (up->role() == QAccessible::AlertMessage || up->role() == QAccessible::Dialog)
                    read = up->text(QAccessible::Name) + ": " + read;
            }
            focusMoves << read;
        });
    }
    QString focused() const
    {
        const QQuickItem* item = window.activeFocusItem();
        return item ? item->objectName() : QString();
    }

    DeviceServices services;
    Dialogs& dialogs = Platform::dialogs();
    QStringList focusMoves;
    int backPresses = 0;
    QStringList picked;
};

} // namespace

TEST_F(DialogLayerTest, TheSpinnerKeepsEveryFingerAndKeyFromTheScreen)
{
    dialogs.showSpinner("First");
    dialogs.showSpinner("<b>Second</b>");
    // The second call replaces the first text, and markup is shown as it was written.
    EXPECT_THAT(ui.texts(), ElementsAre("<b>Second</b>"));

    // Two fingers at once, a mouse click, typing and Back: each is a way of its own past the
    // spinner.
    ui.press({100, 700});
    ui.press({200, 700}, 1);
    ui.release(1);
    ui.release();
    ui.clickAt({100, 700});
    ui.typeText("lost");
    ui.key(Qt::Key_Back);
    EXPECT_EQ(evaluate("touches"), 0);
    EXPECT_EQ(backPresses, 0);

    // One call ends the spinner, although it was shown twice.
    dialogs.hideSpinner();
    ui.typeText("kept");
    ui.tapAt({100, 700});
    EXPECT_THAT(ui.texts(), ElementsAre("kept"));
    EXPECT_EQ(evaluate("touches"), 1);
}

TEST_F(DialogLayerTest, TheSpinnerLiesAboveAPopUpThatOpensLater)
{
    dialogs.showSpinner({});
    evaluate("popup.open()");
    ui.tapAt({250, 444});
    ui.tapAt({250, 800});
    // Neither the taps nor Escape may close the pop-up, though it would close on a tap outside.
    ui.key(Qt::Key_Escape);
    EXPECT_EQ(evaluate("touches"), 0);
    EXPECT_EQ(evaluate("popup.opened"), true);
}

TEST_F(DialogLayerTest, AlertsShowInTurnAboveTheSpinner)
{
    for (const char* message : {"one", "two", "three", "four", "five"})
        dialogs.showAlert("Title", message, "OK");
    dialogs.showSpinner("Working");

    // A tap beside the alert neither closes it nor brings up the next.
    ui.tapAt({10, 10});
    EXPECT_TRUE(ui.has("Title") && ui.has("one") && !ui.has("two"));
    ui.tap("OK");
    EXPECT_TRUE(ui.has("two"));
    // Return closes "two", A does nothing, Escape closes "three" and Back closes "four", which
    // leaves "five".
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_A, Qt::Key_Escape, Qt::Key_Back})
        ui.key(key);
    EXPECT_TRUE(ui.has("five"));

    dialogs.hideSpinner();
    ui.key(Qt::Key_Back);
    EXPECT_THAT(ui.texts(), ElementsAre());
    EXPECT_EQ(backPresses, 0);
    // With no alert left, the same key goes through to the window.
    ui.key(Qt::Key_Back);
    EXPECT_EQ(backPresses, 1);
}

TEST_F(DialogLayerTest, AToastLetsTouchesThroughAndStaysItsOwnTime)
{
    dialogs.showToast("Earlier", 4s);
    ui.advance(3s);
    dialogs.showToast("Saved", 6s);
    // The touch lands on what lies beneath the toast.
    ui.tap("Saved");
    EXPECT_EQ(evaluate("touches"), 1);

    // The first toast would have ended 1 s after the second appeared. If its time still ran, it
    // would take "Saved" away long before the 6 s are over.
    ui.advance(5999ms);
    EXPECT_THAT(ui.texts(), ElementsAre("Saved"));
    ui.advance(1ms);
    EXPECT_THAT(ui.texts(), ElementsAre());
}

TEST_F(DialogLayerTest, TheCalendarReportsTheDayThatIsConfirmed)
{
    showDatePicker(DatePicker::MODE_DATE);
    EXPECT_FALSE(ui.has("Next hour"));
    // The 31st is a Sunday, so it has to stand in the column headed "Su".
    EXPECT_NEAR(ui.rectOf("31").center().x(), ui.rectOf("Su").center().x(), 1);
    ui.tap("Next month");
    EXPECT_TRUE(ui.has("February 2027") && ui.has("28") && !ui.has("29"));
    ui.tap("9");
    ui.tap("OK");

    showDatePicker(DatePicker::MODE_DATE);
    // Down goes one week on, from 31 January to 7 February, and so across the end of the month.
    ui.key(Qt::Key_Down);
    ui.key(Qt::Key_Return);
    EXPECT_THAT(picked, ElementsAre("2027-02-09", "2027-02-07"));
    EXPECT_THAT(ui.texts(), ElementsAre());
}

TEST_F(DialogLayerTest, TheTimeFollowsTheDateWhereItIsAsked)
{
    // The expected times are reckoned from the platform's clock. QTime wraps at midnight, so only
    // the time moves and the expected date stays.
    const QTime now = Platform::clock().now().time();
    showDatePicker(DatePicker::MODE_DATE_AND_TIME);
    ui.tap("5");
    ui.tap("Next hour");
    ui.tap("OK");

    showDatePicker(DatePicker::MODE_TIME);
    EXPECT_FALSE(ui.has("Next month"));
    // Where only the time is asked, the date it was opened with is still reported.
    ui.tap("Previous minute");
    ui.tap("OK");
    EXPECT_THAT(picked, ElementsAre("2027-01-05 " + now.addSecs(3600).toString("HH:mm"),
                                    "2027-01-31 " + now.addSecs(-60).toString("HH:mm")));
}

TEST_F(DialogLayerTest, AClosedDatePickerReportsNothing)
{
    const std::function<void()> waysOut[] = {[this] { ui.tap("Cancel"); }, [this] { ui.key(Qt::Key_Back); },
                                             [this] { services.dialogs.hideDatePicker(); }};
    for (const auto& close : waysOut) {
        showDatePicker(DatePicker::MODE_DATE);
        // A day is chosen each time, to show that choosing without confirming reports nothing.
        ui.tap("12");
        close();
        EXPECT_THAT(ui.texts(), ElementsAre());
    }
    EXPECT_THAT(picked, ElementsAre());
    EXPECT_EQ(backPresses, 0);
}

TEST_F(DialogLayerTest, WithoutADesktopTheLibraryIsBrowsedOnTheStage)
{
    qunsetenv("XDG_CURRENT_DESKTOP");
    const QTemporaryDir home;
    // The space, #, % and ë are characters that go wrong when a path is taken for a URL without
    // being encoded.
    QDir(home.path()).mkdir("Trip #1");
    plainPicture({30, 20}, Qt::red).save(home.filePath("Trip #1/100% Zoë.png"));
    dynamic_cast<DrawnPhotoSource&>(Platform::photoSource()).openFolder(QUrl::fromLocalFile(home.path()));
    QList<QSize> photos;
    QObject::connect(&services.camera, &NativeCamera::dispatched,
                     [&](const NativeEvent& event) { photos << event.data.size(); });

    services.camera.getPhotoFromGallery();
    // Goes into the folder, out by "Up", in again and then takes the picture.
    for (const char* name : {"Trip #1", "Up", "Trip #1", "100% Zoë.png"})
        ui.tap(name);
    services.camera.getPhotoFromGallery();
    // The second visit opens in the folder where the last picture was found.
    EXPECT_TRUE(ui.has("100% Zoë.png"));
    ui.key(Qt::Key_Back);

    // Leaving by Back is reported as well, as an empty picture of size 0 by 0, so that whoever
    // asked gets an answer.
    EXPECT_THAT(photos, ElementsAre(QSize(30, 20), QSize(0, 0)));
    EXPECT_THAT(ui.texts(), ElementsAre());
    EXPECT_EQ(backPresses, 0);
}

TEST_F(DialogLayerTest, AnAlertOrTheCalendarTakesTheFocusAndGivesItBack)
{
    followFocus();
    dialogs.showAlert("", "Check the fields.", "OK");
    dialogs.showAlert("Sorry", "Try again.", "OK");
    // The focus moves while events run, so it is read only after they have settled.
    ui.settle();
    // Without a title, the message serves as the alert's name.
    EXPECT_THAT(focusMoves, ElementsAre("Check the fields.: OK"));
    // The next alert comes into the focus as a new one does, by way of the alert itself.
    ui.key(Qt::Key_Return);
    ui.settle();
    EXPECT_THAT(focusMoves, ElementsAre("Check the fields.: OK", "Sorry", "Sorry: OK"));
    ui.key(Qt::Key_Return);
    ui.settle();
    EXPECT_EQ(focused(), "input");
    EXPECT_EQ(focusMoves.last(), "Remarks");

    focusMoves.clear();
    showDatePicker(DatePicker::MODE_DATE);
    ui.settle();
    // The calendar takes the focus as a whole, not by way of one of its buttons.
    EXPECT_THAT(focusMoves, ElementsAre("Date picker"));
    ui.key(Qt::Key_Return);
    ui.settle();
    EXPECT_EQ(focused(), "input");
    EXPECT_THAT(picked, ElementsAre("2027-01-31"));
    ui.typeText("kept");
    EXPECT_EQ(evaluate("input.text"), "kept");
}

TEST_F(DialogLayerTest, AReviewReadsTheTitleAndTheMessageOfAnAlertEachOnce)
{
    QAccessible::setActive(true);
    // The alert as a reader's review of the window finds it: its name, and its lines.
    const auto review = [this] {
        ui.settle();
        // Searches depth first and stops at the first alert. It is a std::function because the
        // lambda has to call itself.
        std::function<const QAccessibleInterface*(const QAccessibleInterface*)> alertIn =
            [&alertIn](const QAccessibleInterface* node) -> const QAccessibleInterface* {
            if (node->role() == QAccessible::AlertMessage)
                return node;
            for (int i = 0; i < node->childCount(); ++i) {
                if (const QAccessibleInterface* found = alertIn(node->child(i)))
                    return found;
            }
            return nullptr;
        };
        const QAccessibleInterface* alert = alertIn(QAccessible::queryAccessibleInterface(&window));
        QStringList read;
        if (!alert)
            return read;
        // The colon sets the alert's name apart from its lines, which may have the same words.
        read << alert->text(QAccessible::Name) + ":";
        for (int i = 0; i < alert->childCount(); ++i)
            read << alert->child(i)->text(QAccessible::Name);
        return read;
    };

    dialogs.showAlert("", "Check the fields.", "OK");
    // The message appears as the name and as one line. With a title, as below, the title is the
    // name and both texts are lines.
    EXPECT_THAT(review(), ElementsAre("Check the fields.:", "Check the fields.", "OK"));
    ui.key(Qt::Key_Return);
    dialogs.showAlert("Sorry", "Try again.", "OK");
    EXPECT_THAT(review(), ElementsAre("Sorry:", "Sorry", "Try again.", "OK"));
}

TEST_F(DialogLayerTest, AToastIsANoticeThatAReaderHearsAsItShows)
{
    QList<busChanges::Event> heard;
    busChanges::Watch::instance().setSink([&heard](const busChanges::Event& event) { heard << event; });
    QAccessible::setActive(true);
    QAccessibleInterface* top = QAccessible::queryAccessibleInterface(&window);
    // A reader has read the window.
    top->childCount();

    dialogs.showToast("Update successful", 4s);
    ui.settle();
    // Hands what was gathered to the sink now, so that heard is filled before it is looked at.
    busChanges::Watch::instance().deliver();
    QAccessibleInterface* toast = nullptr;
    for (int i = 0; i < top->childCount(); ++i) {
        // Found by its role, since its place among the window's children isn't fixed here.
        if (top->child(i)->role() == QAccessible::Notification)
            toast = top->child(i);
    }
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->text(QAccessible::Name), "Update successful");
    // Said once: by the notice, not again by a text in it.
    EXPECT_EQ(toast->childCount(), 0);
    const QAccessible::Id id = QAccessible::uniqueId(toast);
    // The event must carry the id of this very notice and say that it now shows; others may have
    // been heard around it.
    EXPECT_THAT(heard, testing::Contains(busChanges::Event{id, "StateChanged", "showing", 1, 0, {}}));
    busChanges::Watch::instance().setSink(nullptr);
}
