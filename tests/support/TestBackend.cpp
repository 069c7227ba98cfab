#include "support/TestBackend.h"

#include "platform/Network.h"
#include "platform/Platform.h"
#include "support/Headless.h"

#include <gtest/gtest.h>

namespace {

/// Qt opens this many connections to one host; once they all hang, further requests only queue.
constexpr int CONNECTIONS_PER_HOST = 6;

sandbox::Options optionsFor(const QString& folder, std::function<QDateTime()> now)
{
    sandbox::Options options = sandbox::Options::forTests(folder);
    options.now = std::move(now);
    return options;
}

} // namespace

TestBackend::TestBackend(std::function<QDateTime()> now) : Sandbox(optionsFor(path(), std::move(now))) {}

Settings TestBackend::settings() const
{
    return std::get<Settings>(Settings::read(settingsPath()));
}

void TestBackend::settle()
{
    awaitQuietApp(this);
}

bool isAppQuiet(const TestBackend* backend)
{
    const int stalled = backend ? backend->stalledCount() : 0;
    const bool requestsEnded =
        Platform::network().pendingCount() == stalled || stalled >= CONNECTIONS_PER_HOST;
    return requestsEnded && !Platform::background().isBusy();
}

void awaitQuietApp(const TestBackend* backend)
{
    // What ends may queue something that starts the next request.
    do {
        if (!waitUntil([backend] { return isAppQuiet(backend); })) {
            ADD_FAILURE() << Platform::network().pendingCount() << " requests never ended";
            return;
        }
        flushEvents();
    } while (!isAppQuiet(backend));
}
