// The settings file that points the app at a running sandbox.
#pragma once

#include <QString>

namespace sandbox {

class Backend;

/// Replaces the file in one step, so whoever waits for it never reads half of it.
void writeSettingsFile(const QString& path, const Backend& backend);

} // namespace sandbox
