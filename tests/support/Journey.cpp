/*
 * Builds the app on fake platform parts over one sandbox and one device storage, both of which
 * outlive a restart.
 */
#include "support/Journey.h"

Journey::Journey(QSize screenSize) : screenSize(screenSize)
{
    restart();
}

void Journey::restart(const Customize& customize)
{
    // Read before the app goes, since `now` may still point at the old app's clock. The new clock
    // goes on from here.
    const QDateTime start = now().toLocalTime();
    app.reset();

    PlatformParts parts = fakeParts(backend.settings(), storage);
    parts.clock.reset(); // Only one clock at a time can drive the animations.
    parts.clock = std::make_unique<VirtualClock>(start);
    now = [clock = parts.clock.get()] { return clock->now().toUTC(); };
    static_cast<FakeDevice&>(*parts.device).size = screenSize;
    useDrawnDialogs(parts);
    if (customize)
        customize(parts);
    app = std::make_unique<App>(backend, std::move(parts));
}

Json Journey::friendRecord(const demo::Account& account)
{
    return backend.call("", "GET", QString("friends/%1").arg(account.friendId)).json["friend"];
}
