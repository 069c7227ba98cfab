/*
 * Gathers the tips for the map around the device in a chain: position, locality, the city's tips,
 * the user's own. A step that fails or finds no city skips ahead to loadOwnTips(), and showWith()
 * ends the chain by merging both lists.
 */
#include "screens/tips/MapAutoScreen.h"

#include "model/UserProfile.h"
#include "model/city/CityNames.h"
#include "services/FriendCommands.h"
#include "services/TipCommands.h"

void MapAutoScreen::initialize()
{
    TipsTrapsScreen::initialize();
    FirstPosition::find(this, [this](Settings::Position position) { lookUpLocality(position); });
}

void MapAutoScreen::lookUpLocality(Settings::Position position)
{
    _centre = position;
    UserProfile& user = UserProfile::user();
    user.lat = decimalText(position.latitude);
    user.long_ = decimalText(position.longitude);
    // MapDataScreen fills these for the city it shows; emptied here, they hold no place from an
    // earlier map.
    user.latPlace = "";
    user.longPlace = "";

    makeCommand<GetCityLocation>(user.lat, user.long_)
        .onComplete(this, [this](const Json& reply) { loadCityTips(GetCityLocation::locality(reply)); })
        .onError(this, [this](const ServiceFailure&) { loadOwnTips(); })
        .load();
}

void MapAutoScreen::loadCityTips(const QString& locality)
{
    const QList<CityVO> cities = CityNames::matching(UserProfile::user().tempCity, locality);
    // When several cities match the locality, the first one's tips are loaded.
    if (cities.isEmpty()) {
        loadOwnTips();
        return;
    }
    makeCommand<GetTipsTrapsByCity>(cities.first().ids)
        .onComplete(this,
                    [this](const Json& reply) {
                        _tips = reply.records();
                        // Follows the assignment to _tips, so that the merge has the city's tips
                        // to compare with.
                        loadOwnTips();
                    })
        .onError(this, [this](const ServiceFailure&) { loadOwnTips(); })
        .load();
}

void MapAutoScreen::loadOwnTips()
{
    const QString friendId = UserProfile::user().friend_id;
    // Without a friend id there are no own tips to ask for, and the city's are shown alone.
    if (friendId.isEmpty()) {
        showWith({});
        return;
    }
    makeCommand<GetTipsTrapsFriendCommand>(friendId)
        .onComplete(this, [this](const Json& reply) { showWith(reply.records()); })
        .onError(this, [this](const ServiceFailure&) { showWith({}); })
        .load();
}

void MapAutoScreen::showWith(const QList<Json>& ownTips)
{
    for (const Json& own : ownTips) {
        // City tips 1 and 2 with own tips 2 and 3 give 1, 2, 3. A tip without an id can't be
        // compared, so it is added in any case.
        const QString id = own["id"].text();
        const auto isSame = [&id](const Json& listed) { return listed["id"].text() == id; };
        if (id.isEmpty() || std::ranges::none_of(_tips, isSame))
            _tips << own;
    }
    onCompletedTips(_tips);
}
