// Finds where a map should open: at the device's position, or at a fixed point when that can't be had.
#pragma once

#include "platform/Clock.h"
#include "platform/Positioning.h"
#include "platform/Settings.h"

/// The place that two decimal texts name, if they name one.
[[nodiscard]] std::optional<Settings::Position> positionOf(const QString& latitude, const QString& longitude);

class FirstPosition : public QObject
{
public:
    using Callback = std::function<void(Settings::Position)>;

    static constexpr Settings::Position FALLBACK{-34.583075, -58.424062};
    /// How long a sensor may take over its first report.
    static constexpr std::chrono::milliseconds WAIT = 5s;

    /// Calls back once, at once when there is nothing to wait for. The sensor runs until `owner` goes.
    static void find(QObject* owner, Callback found);

private:
    FirstPosition(QObject* owner, Callback found) : QObject(owner), _found(std::move(found)) {}

    void start();
    void take(Settings::Position position);

    Callback _found;
    PositionSensor* _sensor = nullptr;
};
