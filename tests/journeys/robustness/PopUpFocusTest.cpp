// Where the keyboard focus goes when a pop-up closes, and that the page stays where the user left it: a
// pop-up that only gives the focus back moves nothing, whether the field that had the focus shows or not.
#include "support/Paying.h"

namespace {

/// A pop-up, opened on a screen whose field has the focus.
struct PopUp
{
    const char* name;
    /// "checkout", "becomeFriend", or "myprofile" in edit mode.
    const char* screen;
    /// The field that has the focus before, which shows in one run and lies out of sight in the other.
    const char* fieldInSight;
    const char* fieldOutOfSight;
    /// What a tap opens it with, or nothing for one that comes by itself, as a failed request's alert.
    std::optional<Target> opener;
    std::function<void(App&)> close;
    /// The name that the focus reads after, or nothing for the field that had it.
    std::function<QString()> focusAfter;
    /// A shorter one where the whole form fits on a phone's.
    QSize screenSize{500, 888};
};

void tapOkOfAlert(App& app)
{
    app.advance(1s);
    app.tap("OK");
}

const PopUp POP_UP_CASES[] = {
    {"CalendarCancelled", "checkout", "Discount code", "Occupation*", paying::dateBox(),
     [](App& app) { app.tap("Cancel"); },
     [] { return "Date: " + paying::daysFromNow(1).toString(Qt::ISODate); }},
    {"CalendarPicked", "checkout", "Discount code", "Occupation*", paying::dateBox(),
     [](App& app) {
         // Two weeks on, where no trip of the traveller's lies.
         app.key(Qt::Key_Down);
         app.key(Qt::Key_Down);
         app.tap("OK");
     },
     [] { return "Date: " + paying::daysFromNow(14).toString(Qt::ISODate); }},
    {"AlertOfCheckOut", "checkout", "Anything to add", "Name*", Target("CHECK OUT"), tapOkOfAlert,
     [] { return QString("CHECK OUT"); }},
    {"AlertThatCameByItself", "checkout", "Discount code", "Occupation*", std::nullopt, tapOkOfAlert,
     nullptr},
    {"PickerList", "checkout", "Phone*", "Anything to add", Target("Age").withRole(QAccessible::ComboBox),
     [](App& app) { app.tap("30 - 39"); }, [] { return QString("Age: 30 - 39"); }},
    {"PhotoSource",
     "myprofile",
     "FIRST NAME",
     "NATIONALITY",
     Target("Change photo"),
     [](App& app) { app.tap("Cancel"); },
     [] { return QString("Change photo"); },
     {800, 888}},
    {"SideMenuClosedOutside", "checkout", "Discount code", "Occupation*", Target("Menu"),
     [](App& app) { app.tap("Close menu"); }, [] { return QString("Menu"); }},
    {"SideMenuClosedByTheRowThatShows", "becomeFriend", "Name*", "Discount code", Target("Menu"),
     [](App& app) { app.tap(Target("BECOME A LOCAL FRIEND").withRole(QAccessible::ListItem)); },
     [] { return QString("Menu"); }},
};

class PopUpFocus : public Journey, public testing::WithParamInterface<std::tuple<PopUp, bool>>
{
protected:
    PopUpFocus() : Journey(popUp().screenSize) { app->signInAs(demo::TRAVELLER); }

    [[nodiscard]] static const PopUp& popUp() { return std::get<0>(GetParam()); }
    [[nodiscard]] static bool inSight() { return std::get<1>(GetParam()); }

    void openScreen()
    {
        if (QString(popUp().screen) == "checkout") {
            app->open("checkout", FriendData{friendRecord(demo::FRIEND)});
            // The terms' alert asks for every other detail first.
            paying::pickDate(*app, 0, 1);
            return;
        }
        if (QString(popUp().screen) == "becomeFriend") {
            app->chooseInMenu("BECOME A LOCAL FRIEND", "becomeFriend");
            return;
        }
        app->chooseInMenu("MY PROFILE", "myprofile");
        app->tap("EDIT");
    }

    /// The name of what has the focus, as a screen reader reads it.
    [[nodiscard]] QString focused() const
    {
        QQuickItem* item = app->window().activeFocusItem();
        const QAccessibleInterface* node = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
        return node ? node->text(QAccessible::Name) : QString();
    }

    /// Whether a person sees all of it.
    [[nodiscard]] static bool shows(const QQuickItem* item)
    {
        return scene::exposedRect(item) == scene::stageRect(item);
    }

    /// Where the item lies on the stage: it moves with the page.
    [[nodiscard]] static qreal placeOf(const QQuickItem* item) { return scene::stageRect(item).top(); }

    /// Drags the page, as a person scrolls, toward the opener until it shows, and on until the field is where
    /// the case wants it. Without an opener, toward the top.
    void movePage(const QQuickItem* opener, const QQuickItem* field)
    {
        const bool towardTop = !opener || placeOf(opener) < placeOf(field);
        const auto placed = [&] { return (!opener || shows(opener)) && shows(field) == inSight(); };
        for (int drag = 0; drag < 10 && !placed(); ++drag) {
            towardTop ? app->drag({250, 300}, {250, 700}) : app->drag({250, 700}, {250, 300});
            // Past an end, the page springs back.
            app->advance(1s);
        }
    }
};

std::string popUpCaseName(const testing::TestParamInfo<std::tuple<PopUp, bool>>& info)
{
    return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "InSight" : "OutOfSight");
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Each, PopUpFocus, testing::Combine(testing::ValuesIn(POP_UP_CASES), testing::Bool()),
                         popUpCaseName);

TEST_P(PopUpFocus, ClosingLeavesThePageWhereItStoodAndTheFocusWhereAReaderExpectsIt)
{
    openScreen();
    const char* fieldName = inSight() ? popUp().fieldInSight : popUp().fieldOutOfSight;
    const Target field = Target(fieldName).withRole(QAccessible::EditableText);
    app->type(field, "x");
    ASSERT_EQ(focused(), fieldName);
    const QQuickItem* typedIn = app->find(field);

    movePage(popUp().opener ? app->find(*popUp().opener) : nullptr, typedIn);
    ASSERT_EQ(shows(typedIn), inSight()) << "the field is where the case wants it";
    const qreal before = placeOf(typedIn);

    if (popUp().opener)
        app->tap(*popUp().opener);
    else
        Platform::dialogs().showAlert("", "Something went wrong. Try again.", "OK");
    app->advance(1s);
    ASSERT_NE(focused(), fieldName) << "the pop-up took the focus";
    popUp().close(*app);
    app->advance(1s);

    EXPECT_EQ(placeOf(typedIn), before) << "the page moved";
    EXPECT_EQ(focused(), popUp().focusAfter ? popUp().focusAfter() : fieldName);
    // The focus stays the user's: typing into the field that had it brings it into sight.
    if (!popUp().focusAfter) {
        app->typeText("y");
        EXPECT_TRUE(shows(typedIn));
        EXPECT_EQ(app->textOf(field), "xy");
    }
}
