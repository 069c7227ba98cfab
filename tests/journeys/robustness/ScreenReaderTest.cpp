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
