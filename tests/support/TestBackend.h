// The outside services of one test: a fresh in-process sandbox and the settings that lead to it.
#pragma once

#include "platform/Settings.h"
#include "sandbox/Sandbox.h"

#include <QTemporaryDir>

namespace demo = sandbox::demo;

class TestBackend : private QTemporaryDir, public sandbox::Sandbox
{
public:
    explicit TestBackend(std::function<QDateTime()> now = QDateTime::currentDateTimeUtc);

    [[nodiscard]] Settings settings() const;

    /// The running app's requests and background work have ended, stalled ones apart.
    [[nodiscard]] bool isQuiet() const;
    /// Handles events until that is so.
    void settle();
};
