// The platform of a Linux desktop, where a window stands for the device's screen.
#pragma once

#include "platform/Platform.h"

/// Every part but the dialogs, the date picker, the photo source and the web view, which the control kit
/// draws.
[[nodiscard]] PlatformParts desktopParts(const Settings& settings, QSize screenSize);
