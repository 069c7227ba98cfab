#include "screens/discovery/DiscoverScreen.h"

#include "corbel/mobile/NativeDialogs.h"
#include "model/UserProfile.h"
#include "model/city/CityCatalogue.h"
#include "platform/Platform.h"
#include "screens/discovery/CityCard.h"

DiscoverScreen::DiscoverScreen()
{
    _showSearch = true;
    _hasTitleClick = true;
}

void DiscoverScreen::initialize()
{
    BaseScreen::initialize();
    UserProfile::user().tempCity = CityCatalogue::cities();
    _contentTimer.start();
}

void DiscoverScreen::setData(const ScreenData& /*data*/)
{
    UserProfile::user().cityManager.filterMin = 0;
    setTitle("EXPLORE");
}

void DiscoverScreen::onLeave()
{
    _contentTimer.stop();
    _cardTimer.stop();
}

void DiscoverScreen::initializeContent()
{
    UserProfile& user = UserProfile::user();
    Platform::random().shuffle(user.tempCity);
    _cities = user.tempCity.mid(0, CARD_COUNT);
    _cardTimer.start();

    // Coming home is a fresh start, whatever an earlier screen left behind: no sign-in or city paging keeps
    // the spinners and toasts silent any longer. A request that runs unseen stays so until its reply.
    user.cityManager.clearAll();
    NativeDialogs::liftBlock(SpinnerBlock::SIGN_IN);
    NativeDialogs::getIntance().hideSpinner();
}

void DiscoverScreen::addCitys()
{
    _cards.append(new CityCard(_cities.at(_cards.count()), SHOW_CITY, this));
    if (_cards.count() < _cities.size())
        _cardTimer.start();
}
