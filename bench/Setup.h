// What the programs of the benchmark agree on.
#pragma once

#include <QSize>

namespace bench {

/// The window that the app opens on a desktop.
constexpr QSize WINDOW(500, 960);

constexpr int FEW_FRIENDS = 500;
constexpr int MANY_FRIENDS = 5000;

} // namespace bench
