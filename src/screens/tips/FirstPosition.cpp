/*
 * Gives a caller one position to open a map at. The sensor's first valid report, its muting and a
 * timer compete to reach take(), and whichever is first decides.
 */
#include "screens/tips/FirstPosition.h"

#include "corbel/net/Json.h"
#include "kit/map/Mercator.h"
#include "platform/Platform.h"

namespace {

constexpr auto UPDATE_INTERVAL = 5000ms;

} // namespace

std::optional<Settings::Position> positionOf(const QString& latitude, const QString& longitude)
{
    const Settings::Position position{Json(QJsonValue(latitude)).number(),
                                      Json(QJsonValue(longitude)).number()};
    if (!mercator::isPosition(position.latitude, position.longitude))
        return std::nullopt;
    return position;
}

void FirstPosition::find(QObject* owner, Callback found)
{
    (new FirstPosition(owner, std::move(found)))->start();
}

void FirstPosition::start()
{
    _sensor = Platform::positioning().start(this);
    if (!_sensor || _sensor->isMuted()) {
        take(FALLBACK);
        return;
    }
    connect(_sensor, &PositionSensor::updated, this, [this](double latitude, double longitude) {
        // An invalid report is passed over, so the wait goes on for a valid one, for muting or for
        // the 5 s limit.
        if (mercator::isPosition(latitude, longitude))
            take({latitude, longitude});
    });
    connect(_sensor, &PositionSensor::statusChanged, this, [this] {
        if (_sensor->isMuted())
            take(FALLBACK);
    });
    Platform::clock().after(WAIT, this, [this] { take(FALLBACK); });
}

void FirstPosition::take(Settings::Position position)
{
    // Emptying _found makes later calls return at once. The connections and the timer stay in
    // place, so without this the callback would run again.
    const Callback found = std::exchange(_found, nullptr);
    if (!found)
        return;
    if (_sensor)
        _sensor->setUpdateInterval(UPDATE_INTERVAL);
    found(position);
}
