/*
 * Carries out the shared back step, title and header state of the standard page.
 */
#include "screens/base/BaseScreen.h"

#include "kit/ShownText.h"
#include "model/Badges.h"
#include "model/UserProfile.h"

void BaseScreen::goBack()
{
    UserProfile::user().messageScreen = "0";
    Screen::goBack();
}

void BaseScreen::setTitle(const QString& text)
{
    // A tip or a city may be named in it.
    _title = ShownText::ofName(text);
    emit titleChanged();
}

void BaseScreen::initializeHeader()
{
    // Reading the flag also resets it to "0", so one setting of it grants the right-hand button to
    // one screen, and a second call here would find none.
    const bool hasRightButton = std::exchange(UserProfile::user().ScreenBack, "0") == u"0";
    _hasSearchButton = hasRightButton && _showSearch;
    _hasBackButton = hasRightButton && !_showSearch;
    _hasWarning = Badges::needsAttention();
}
