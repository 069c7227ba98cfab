#include "screens/discovery/DiscoverScreen.h"

#include "model/UserProfile.h"

DiscoverScreen::DiscoverScreen()
{
    _showSearch = true;
    _hasTitleClick = true;
}

void DiscoverScreen::setData(const ScreenData& /*data*/)
{
    UserProfile::user().cityManager.filterMin = 0;
    setTitle("EXPLORE");
}
