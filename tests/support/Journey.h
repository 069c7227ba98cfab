// The fixture of a journey: the whole app on a fresh sandbox, standing on its start screen.
#pragma once

#include "support/App.h"

#include <gmock/gmock.h>

class Journey : public testing::Test
{
protected:
    using Customize = std::function<void(PlatformParts&)>;

    /// With the default size one unit is one pixel.
    explicit Journey(QSize screenSize = {500, 888});

    /// Ends the app and starts it again on the same device. `customize` may change or replace its parts.
    void restart(const Customize& customize = {});

    [[nodiscard]] static UserProfile& user() { return UserProfile::user(); }
    /// A Local Friend's record as the server gives it to a visitor.
    [[nodiscard]] Json friendRecord(const demo::Account& account);

    /// The time that the sandbox keeps: the app's, which goes on across a restart.
    std::function<QDateTime()> now = QDateTime::currentDateTimeUtc;
    TestBackend backend{[this] { return now(); }};
    DeviceStorage storage;
    QSize screenSize;
    std::unique_ptr<App> app;
};

/// A journey whose result is pictures, on the screen that scripts/screenshots asks for.
class Screenshots : public Journey
{
protected:
    Screenshots() : Journey(chosenScreenSize()) {}
};
