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

bool TestBackend::isQuiet() const
{
    const int stalled = stalledCount();
    const bool requestsEnded =
        Platform::network().pendingCount() == stalled || stalled >= CONNECTIONS_PER_HOST;
    return requestsEnded && !Platform::background().isBusy();
}

void TestBackend::settle()
{
    // What ends may queue something that starts the next request.
    do {
        if (!waitUntil([this] { return isQuiet(); })) {
            ADD_FAILURE() << Platform::network().pendingCount() << " requests never ended";
            return;
        }
        flushEvents();
    } while (!isQuiet());
}
