/*
 * Centres the map on the city it is handed and loads that city's tips.
 */
#include "screens/tips/MapDataScreen.h"

#include "model/UserProfile.h"
#include "services/TipCommands.h"

void MapDataScreen::setData(const ScreenData& data)
{
    TipsTrapsScreen::setData(data);
    const auto* city = std::get_if<CityVO>(&data);
    // Without a city id there is nothing to request, so the screen completes at once with no tips.
    if (!city || city->ids.isEmpty()) {
        onCompletedTips({});
        return;
    }
    // Set before the request, so that the centre is ready when the tips arrive.
    _centre = positionOf(city->latitude, city->longitude).value_or(FirstPosition::FALLBACK);
    UserProfile::user().latPlace = decimalText(_centre.latitude);
    UserProfile::user().longPlace = decimalText(_centre.longitude);

    makeCommand<GetTipsTrapsByCity>(city->ids)
        .onComplete(this, [this](const Json& reply) { onCompletedTips(reply.records()); })
        .load();
}
