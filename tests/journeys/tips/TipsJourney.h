// What the journeys through the tips screens share.
#pragma once

#include "screens/tips/MapScreen.h"
#include "support/Journey.h"

// Gives the tests of the tips screens their shared matchers and readings. The static helpers read
// the map of the MapScreen that is open at the moment of the call, so a test must have arrived at
// such a screen first. sent() and storedTips() turn to the sandbox backend instead.
class TipsJourney : public Journey
{
protected:
    static inline const sandbox::Match GEOCODING{"GET", "/geocode/json$"};
    static inline const sandbox::Match CITY_TIPS{"GET", "/cities/\\d+/tips$"};
    static inline const sandbox::Match OWN_TIPS{"GET", "/friends/\\d+/tips$"};

    [[nodiscard]] static TiledMap& map() { return *App::screenAs<MapScreen>().map(); }
    [[nodiscard]] static int markerCount() { return map().markerLayer()->count(); }
    // Takes index 0, so the layer must hold a marker.
    [[nodiscard]] static MapMarker& marker() { return *map().markerLayer()->at<MapMarker>(0); }

    static void expectMapAt(double latitude, double longitude)
    {
        // The centre comes back from Mercator coordinates, hence a tolerance.
        EXPECT_NEAR(mercator::latitudeOf(map().viewport().centre), latitude, 1e-7);
        EXPECT_NEAR(mercator::longitudeOf(map().viewport().centre), longitude, 1e-7);
    }

    [[nodiscard]] QList<sandbox::Request> sent(const sandbox::Match& match) const
    {
        return backend.requests(match.method, match.path);
    }

    /// The demo Local Friend's tips as the server has them now, oldest first.
    [[nodiscard]] QList<Json> storedTips()
    {
        const QString path = QString("friends/%1/tips").arg(demo::FRIEND.friendId);
        return Json(backend.call(demo::FRIEND.email, "GET", path).json).records();
    }
};
