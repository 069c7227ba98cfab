/*
 * Supplies the position sensor: a fixed one when the settings name a position, otherwise one over
 * the system's default source. Both deliver their reports through the event loop, so whoever calls
 * start() has time to connect to the sensor it returns. Without a system source start() returns
 * null, which callers must expect.
 */
#include "platform/desktop/DesktopPositioning.h"

#include <QGeoPositionInfoSource>

namespace {

class FixedSensor : public PositionSensor
{
public:
    FixedSensor(Settings::Position position, QObject* owner) : PositionSensor(owner)
    {
        // The position is sent once only. Emitted directly from the constructor, it would reach
        // nobody; with `this` as the context, it is dropped if the sensor is destroyed first.
        QMetaObject::invokeMethod(
            this, [this, position] { emit updated(position.latitude, position.longitude); },
            Qt::QueuedConnection);
    }

    [[nodiscard]] bool isMuted() const override { return false; }
    void setUpdateInterval(std::chrono::milliseconds /*interval*/) override {}
};

class SystemSensor : public PositionSensor
{
public:
    SystemSensor(QGeoPositionInfoSource* source, QObject* owner) : PositionSensor(owner), _source(source)
    {
        // The source was created without a parent; from here on it is destroyed together with the
        // sensor.
        source->setParent(this);
        // Queued, because a source may report from within startUpdates, before anyone listens.
        connect(
            source, &QGeoPositionInfoSource::positionUpdated, this,
            [this](const QGeoPositionInfo& info) {
                if (info.isValid())
                    emit updated(info.coordinate().latitude(), info.coordinate().longitude());
            },
            Qt::QueuedConnection);
        connect(source, &QGeoPositionInfoSource::errorOccurred, this, &PositionSensor::statusChanged,
                Qt::QueuedConnection);
        source->startUpdates();
    }

    [[nodiscard]] bool isMuted() const override
    {
        // Only denied access or a closed source counts as muted. Other errors also raise
        // `statusChanged` but leave this false.
        return _source->error() == QGeoPositionInfoSource::AccessError ||
               _source->error() == QGeoPositionInfoSource::ClosedError;
    }
    void setUpdateInterval(std::chrono::milliseconds interval) override
    {
        _source->setUpdateInterval(int(interval.count()));
    }

private:
    QGeoPositionInfoSource* _source;
};

} // namespace

PositionSensor* DesktopPositioning::start(QObject* owner)
{
    if (_fixed)
        return new FixedSensor(*_fixed, owner);
    QGeoPositionInfoSource* source = QGeoPositionInfoSource::createDefaultSource(nullptr);
    return source ? new SystemSensor(source, owner) : nullptr;
}
