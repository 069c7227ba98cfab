// Runs what is measured in a process of its own, while this one serves its sandbox.
#pragma once

#include "support/TestBackend.h"

#include <QJsonObject>

namespace bench {

struct Launch
{
    double timeToFirstFrame;
    double peakMemory;
};

/// Starts a program of this build, and ends it once it has painted a frame.
[[nodiscard]] Launch launch(const QString& program, const QStringList& arguments = {});

/// Gives the figures of a trial of trials/Trials.h.
[[nodiscard]] QJsonObject runTrial(const QString& name, const TestBackend& backend, QJsonObject input = {});

} // namespace bench
