// Finds out which town the device is in. When it can't, it tells the user so in a toast.
#pragma once

#include "corbel/net/Json.h"
#include "platform/Clock.h"

class LocalityFinder
{
public:
    /// For the position, and then again for its name.
    static constexpr std::chrono::seconds WAIT_LIMIT{15};

    explicit LocalityFinder(std::function<void(const QString&)> onFound) : _onFound(std::move(onFound)) {}

    /// Does nothing while a lookup is under way.
    void start();
    void cancel();

private:
    void lookUp(const QString& latitude, const QString& longitude);
    void onCityComplete(const Json& reply);
    void onCityError();

    std::function<void(const QString&)> _onFound;
    /// Owns the sensor and the callbacks of the lookup under way.
    std::unique_ptr<QObject> _lookup;
    bool _showsSpinner = false;
    Timer _deadline{WAIT_LIMIT, [this] { onCityError(); }};
};
