/*
 * Turns the device's position, or a fixed fallback, into locality names and passes each name to
 * _onFound. start() creates _lookup, the context object of the sensor and request callbacks, and
 * lookUp() sends the coordinates to the server. Success, failure and the deadline all end in
 * cancel(), which makes the finder ready for another start().
 */
#include "screens/discovery/LocalityFinder.h"

#include "corbel/mobile/NativeDialogs.h"
#include "platform/Platform.h"
#include "services/FriendCommands.h"

namespace {

// Where a device without positioning is taken to be.
constexpr auto FALLBACK_LATITUDE = "26.021467";
constexpr auto FALLBACK_LONGITUDE = "-80.174910";

} // namespace

void LocalityFinder::start()
{
    if (_lookup)
        return;
    _lookup = std::make_unique<QObject>();

    PositionSensor* sensor = Platform::positioning().start(_lookup.get());
    if (!sensor) {
        _showsSpinner = true;
        NativeDialogs::getIntance().showSpinner();
        lookUp(FALLBACK_LATITUDE, FALLBACK_LONGITUDE);
        return;
    }

    // Covers the wait for the sensor; lookUp() starts it afresh for the request.
    _deadline.start();
    const auto onGeoUpdate = [this, sensor](double latitude, double longitude) {
        sensor->deleteLater();
        lookUp(decimalText(latitude), decimalText(longitude));
    };
    QObject::connect(sensor, &PositionSensor::updated, _lookup.get(), onGeoUpdate, Qt::SingleShotConnection);
}

void LocalityFinder::cancel()
{
    _lookup.reset();
    _deadline.stop();
    // The flag is set only on the path without a sensor, so a spinner that this lookup didn't show
    // is left alone.
    if (std::exchange(_showsSpinner, false))
        NativeDialogs::getIntance().hideSpinner();
}

void LocalityFinder::lookUp(const QString& latitude, const QString& longitude)
{
    _deadline.start();
    makeCommand<GetCityLocation>(latitude, longitude)
        .onComplete(_lookup.get(), [this](const Json& reply) { onCityComplete(reply); })
        .onError(_lookup.get(), [this](const ServiceFailure&) { onCityError(); })
        .load();
}

void LocalityFinder::onCityComplete(const Json& reply)
{
    const std::optional<QStringList> localities = GetCityLocation::localities(reply);
    if (!localities) {
        onCityError();
        return;
    }
    // Ends the lookup before the callbacks run, so one of them may call start() again; with
    // _lookup still set, start() would return at once.
    cancel();
    for (const QString& locality : *localities)
        _onFound(locality);
}

// The deadline calls this too, so a silent sensor, a failed request and a reply without localities
// all end alike.
void LocalityFinder::onCityError()
{
    cancel();
    NativeDialogs::getIntance().showToast("Unable to find your location.");
}
