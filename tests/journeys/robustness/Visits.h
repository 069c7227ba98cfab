// For every screen, the visits that make it send its requests.
#pragma once

#include "journeys/robustness/Rig.h"

/// Throws a `std::runtime_error` when its control isn't there.
using Step = std::function<void(Rig&)>;

struct Visit
{
    std::string name;
    /// Null for a visitor.
    const demo::Account* account;
    QString screen;
    std::function<ScreenData(Rig&)> data;
    /// The requests of a visit without mishaps, pictures apart, are at least so many.
    int requests = 0;
    QList<Step> steps;
};

[[nodiscard]] const QList<Visit>& visits();

/// Every alternative of `ScreenData` in its order, filled from the demo data.
[[nodiscard]] QList<ScreenData> filledScreenData(Rig& rig);
