// Which picture an iOS device shows while the app starts.
#pragma once

#include "platform/Device.h"

#include <optional>

struct LaunchImage
{
    QString fileName;
    /// Phones have no landscape picture, so they are turned upright while it shows.
    bool needsPortrait = false;

    /// Nothing for other systems, and for screens that no picture fits.
    [[nodiscard]] static std::optional<LaunchImage> of(const Device& device);
};
