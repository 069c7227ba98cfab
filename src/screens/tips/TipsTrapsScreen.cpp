/*
 * Turns records into markers on a map and leads from a clicked marker to its tip. The map is
 * opened before the markers are added, and `_tipsByMarker` links the two steps: filling it lets
 * the click handler find the tip to send.
 */
#include "screens/tips/TipsTrapsScreen.h"

#include "model/UserProfile.h"

void TipsTrapsScreen::onCompletedTips(const QList<Json>& tips)
{
    setTitle("TIPS & TRAPS");
    createMaps();
    initializeFooter();
    loadTipsTraps(tips);
}

void TipsTrapsScreen::createMaps()
{
    MapHelper& helper = openMap(mercator::toWorld(_centre.latitude, _centre.longitude));
    helper.onMarkerClick = [this](const MapMarker* marker) {
        sendData(_tipsByMarker.value(marker));
        dispatchEvent("view");
    };
}

void TipsTrapsScreen::initializeFooter()
{
    _hasFooter = UserProfile::user().isLocalFriend();
    emit hasFooterChanged();
}

void TipsTrapsScreen::loadTipsTraps(const QList<Json>& tips)
{
    for (const Json& record : tips) {
        const TipTrapVO tip(record);
        MapMarker* marker = addMarker(tip);
        // A record that gets no marker is skipped, which keeps a null key out of the table.
        if (!marker)
            continue;
        if (!tip.name.isEmpty())
            marker->setName(tip.name);
        _tipsByMarker.insert(marker, tip);
    }
}
