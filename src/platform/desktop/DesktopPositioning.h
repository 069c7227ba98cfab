// The position from Qt Positioning, or a fixed one from the settings.
#pragma once

#include "platform/Positioning.h"
#include "platform/Settings.h"

class DesktopPositioning : public Positioning
{
public:
    explicit DesktopPositioning(std::optional<Settings::Position> fixed) : _fixed(fixed) {}

    [[nodiscard]] PositionSensor* start(QObject* owner) override;

private:
    std::optional<Settings::Position> _fixed;
};
