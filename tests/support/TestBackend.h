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

    /// Handles events until the app is quiet.
    void settle();
};

/// The running app's requests and background work have ended, apart from the requests that `backend` stalls.
/// It is null for a sandbox in another process.
[[nodiscard]] bool isAppQuiet(const TestBackend* backend);
/// Handles events until that is so.
void awaitQuietApp(const TestBackend* backend);
