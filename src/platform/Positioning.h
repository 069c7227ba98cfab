// The device's position sensor.
#pragma once

#include <QObject>

#include <chrono>

/// One subscription to the position. Reports come as events, never before the subscription was returned,
/// and end when it is deleted.
class PositionSensor : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// The user has denied the app its position.
    [[nodiscard]] virtual bool isMuted() const = 0;
    virtual void setUpdateInterval(std::chrono::milliseconds interval) = 0;

signals:
    void updated(double latitude, double longitude);
    /// Access was granted or withdrawn; see `isMuted`.
    void statusChanged();
};

class Positioning
{
public:
    virtual ~Positioning() = default;

    /// A running sensor that belongs to `owner`, or null on a device without one.
    [[nodiscard]] virtual PositionSensor* start(QObject* owner) = 0;
};
