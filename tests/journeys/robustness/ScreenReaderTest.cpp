// The main roads as a screen reader reads them: every control that shows has a name of its own.
#include "support/AccessibilityAudit.h"
#include "support/Journey.h"

namespace {

class ScreenReader : public Journey
{
protected:
    // Pixels that are not the stage's units.
    ScreenReader() : Journey({750, 1332}) {}

    void expectReadable()
    {
        EXPECT_THAT(accessibility::audit(app->window()), testing::IsEmpty()) << qPrintable(App::screen());
    }

    using Read = std::pair<QString, QAccessible::Role>;

    /// The control that has the keyboard focus, as a reader that hears of the focus reads it.
    Read focused()
    {
        app->settle();
        QQuickItem* item = app->window().activeFocusItem();
        const QAccessibleInterface* node = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
        return node ? Read(node->text(QAccessible::Name), node->role())
                    : Read(QString(), QAccessible::NoRole);
    }

    /// A reader's press on the control.
    void press(const Target& target)
    {
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(app->find(target));
        node->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        app->advance(300ms);
    }
};

} // namespace

TEST_F(ScreenReader, FindsEveryControlOnTheTravellersRoadByItsOwnName)
{
    app->awaitStartScreen();
    expectReadable();
    app->signInAs(demo::TRAVELLER);
    expectReadable();
    app->openMenu();
    expectReadable();
    app->tapTo(Target("MY TRIPS").withRole(QAccessible::ListItem), "upcomingVisitors");
    expectReadable();
    app->chooseInMenu("MY MESSAGE BOARD", "notifications");
    expectReadable();
    app->tapTo("MARINA DUARTE", "messages");
    expectReadable();
    app->chooseInMenu("MY PROFILE", "myprofile");
    expectReadable();
    app->chooseInMenu("EXPLORE CITIES", "discover");
    app->tapTo("Search", "citiessearch");
    app->type(Target::containing("").withRole(QAccessible::EditableText), "paulo");
    app->advance(2s);
    expectReadable();
    app->tapTo("São Paulo", "city");
    app->advance(3s);
    expectReadable();
    app->tapTo("MARINA", "friend");
    app->advance(1s);
    expectReadable();
    app->tapTo("BOOK NOW", "checkout");
    expectReadable();
}

TEST_F(ScreenReader, HearsOfEachNewScreenAsTheFocusMovesToItsTitle)
{
    app->awaitStartScreen();
    EXPECT_EQ(focused(), Read("Solk", QAccessible::Graphic));
    app->signInAs(demo::TRAVELLER);
    // A title that leads somewhere is a button.
    EXPECT_EQ(focused(), Read("EXPLORE", QAccessible::Button));
    app->openMenu();
    app->tapTo(Target("MY TRIPS").withRole(QAccessible::ListItem), "upcomingVisitors");
    EXPECT_EQ(focused(), Read("MY TRIPS", QAccessible::Heading));
    app->chooseInMenu("MY MESSAGE BOARD", "notifications");
    EXPECT_EQ(focused(), Read("MESSAGES BOARD", QAccessible::Heading));
    app->tapTo("MARINA DUARTE", "messages");
    EXPECT_EQ(focused(), Read("MESSAGES", QAccessible::Heading));
    // Back, the screen is told anew.
    app->tapTo("Back", "notifications");
    EXPECT_EQ(focused(), Read("MESSAGES BOARD", QAccessible::Heading));

    // A field of the screen's own keeps the focus that it takes.
    app->chooseInMenu("EXPLORE CITIES", "discover");
    app->tapTo("Search", "citiessearch");
    EXPECT_EQ(focused(), Read("CITY SEARCH", QAccessible::Heading));
    app->type(Target::containing("").withRole(QAccessible::EditableText), "paulo");
    app->advance(2s);
    EXPECT_EQ(focused().second, QAccessible::EditableText);
    app->tapTo("São Paulo", "city");
    app->advance(3s);
    EXPECT_EQ(focused(), Read("SÃO PAULO", QAccessible::Button));
    app->tapTo("MARINA", "friend");
    app->advance(1s);
    app->tapTo("BOOK NOW", "checkout");
    EXPECT_EQ(focused(), Read("CHECKOUT", QAccessible::Heading));
    // A heading is read, not pressed.
    app->tap("CHECKOUT");
    EXPECT_EQ(App::screen(), "checkout");
}

TEST_F(ScreenReader, TheSideMenuTakesTheFocusAsItOpensAndGivesItBackToMenuAsItCloses)
{
    app->signInAs(demo::TRAVELLER);
    app->openMenu();
    EXPECT_EQ(focused(), Read("EXPLORE CITIES", QAccessible::ListItem));
    app->tap("Close menu");
    EXPECT_EQ(focused(), Read("Menu", QAccessible::Button));

    // A reader's presses, and a tap on the row of the screen that shows.
    press("Menu");
    EXPECT_EQ(focused(), Read("EXPLORE CITIES", QAccessible::ListItem));
    press("Close menu");
    EXPECT_EQ(focused(), Read("Menu", QAccessible::Button));
    app->openMenu();
    app->tap(Target("EXPLORE CITIES").withRole(QAccessible::ListItem));
    app->advance(300ms);
    EXPECT_FALSE(Main::instance().isMenuOpen());
    EXPECT_EQ(focused(), Read("Menu", QAccessible::Button));

    // Another row, or the back key, leads to a screen, which is told as any new screen is.
    app->chooseInMenu("MY TRIPS", "upcomingVisitors");
    EXPECT_EQ(focused(), Read("MY TRIPS", QAccessible::Heading));
    app->openMenu();
    app->backTo("discover");
    EXPECT_FALSE(Main::instance().isMenuOpen());
    EXPECT_EQ(focused(), Read("EXPLORE", QAccessible::Button));
}
