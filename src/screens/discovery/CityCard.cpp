/*
 * Turns a tap on a city's card into a cleared city manager, then sends the city and dispatches the
 * event that opens it.
 */
#include "screens/discovery/CityCard.h"

#include "model/UserProfile.h"
#include "model/city/CityCatalogue.h"

CityCard::CityCard(CityVO city, QString openEvent, ScreenNode* screen)
    : ScreenNode(screen), _city(std::move(city)), _openEvent(std::move(openEvent))
{}

QString CityCard::pictureUrl() const
{
    return CityCatalogue::cardPictureUrl(_city);
}

void CityCard::onCityClick(const QImage& picture)
{
    if (picture.isNull())
        return;
    CityNavigationManager& manager = UserProfile::user().cityManager;
    // Clearing comes first, so that the picture stored next is not subject to it.
    manager.clearAll();
    manager.currentCityPicture = picture;
    sendData(_city);
    dispatchEvent(_openEvent);
}
