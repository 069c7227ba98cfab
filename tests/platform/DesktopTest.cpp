/*
 * Tests the desktop parts of the platform: file-backed stores, timers with a fixed position, and
 * push messages emulated by polling the sandbox. The first two run on real files and a running
 * clock, the last on a fake clock and a test backend.
 */
#include "platform/desktop/DesktopPlatform.h"
#include "platform/desktop/DesktopStorage.h"
#include "platform/desktop/SandboxExtensions.h"
#include "support/FakePlatform.h"
#include "support/Headless.h"
#include "support/TestBackend.h"

#include <gmock/gmock.h>

namespace {

TEST(FileStores, KeepWhatWasWrittenAndTakeDamageForEmpty)
{
    const QTemporaryDir home;
    const QString folder = home.filePath("not/there/yet");
    FileStores(folder).write("loginData", {{"user", "zoë@example.com"}});
    EXPECT_EQ(FileStores(folder).read("loginData"), (QJsonObject{{"user", "zoë@example.com"}}));

    // Cut to 9 bytes, the file is broken JSON, which reads as an empty object. The write above
    // also had to create the missing folders.
    QFile::resize(folder + "/loginData.json", 9);
    EXPECT_TRUE(FileStores(folder).read("loginData").isEmpty());
}

TEST(Desktop, TimersAndAFixedPositionReportOnlyToTheLiving)
{
    Settings settings = exampleSettings();
    settings.fixedPosition = {1.5, -2.5};
    const Platform platform(desktopParts(settings, {500, 888}));

    QStringList events;
    QObject owner;
    auto leaving = std::make_unique<QObject>();
    // The owner is destroyed inside its own callback, so the one due at 1 ms has no living
    // receiver and must not run.
    Platform::clock().after(0ms, leaving.get(), [&] { leaving.reset(); });
    Platform::clock().after(1ms, leaving.get(), [&] { events << "dropped"; });
    Timer timer(2ms, [&] { events << "timer"; });
    timer.start();
    // A second start while running must not give a second event.
    timer.start();
    QObject::connect(
        Platform::positioning().start(&owner), &PositionSensor::updated,
        [&](double latitude, double longitude) { events << QString("%1 %2").arg(latitude).arg(longitude); });

    ASSERT_TRUE(waitUntil([&] { return !timer.isRunning(); }));
    // Sorting makes the comparison independent of the order in which the events arrived.
    events.sort();
    EXPECT_EQ(events, (QStringList{"1.5 -2.5", "timer"}));
    EXPECT_FALSE(Platform::push().isAvailable());
}

TEST(Desktop, PushFollowsTheTaggedUserThroughTheSandbox)
{
    TestBackend backend;
    DeviceStorage storage;
    const Platform platform(fakeParts(backend.settings(), storage));
    SandboxPush push(Platform::settings().sandboxUrl);
    QList<QJsonObject> notifications;
    QObject::connect(&push, &Push::notified, [&](const QJsonObject& data) { notifications << data; });
    const auto writeAndPoll = [&] {
        backend.settle();
        backend.call(demo::FRIEND.email, "POST", "messages",
                     {{"body", "Hi"}, {"user_id", 1}, {"friend_id", 101}});
        // Settling while the clock advances lets the polls get their replies.
        fake::clock().advance(3 * SandboxPush::POLL_INTERVAL, [&] { backend.settle(); });
    };

    push.initialize(Platform::settings().pushAppId, {});
    push.sendTags({{"id_user", "1"}});
    writeAndPoll();
    // An empty id_user ends delivery, so the second message brings no notification and the count
    // stays at 1.
    push.sendTags({{"id_user", ""}});
    writeAndPoll();

    ASSERT_EQ(notifications.size(), 1);
    EXPECT_EQ(notifications[0]["type"], "message");
}

} // namespace
