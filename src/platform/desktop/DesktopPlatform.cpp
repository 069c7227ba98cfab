/*
 * Assembles the parts that make up the desktop platform and hands their ownership to the caller in
 * one aggregate. The clock and the device are defined here, as thin layers over Qt; storage,
 * positioning and the sandbox extensions come from their own files and take what they need from
 * the settings.
 */
#include "platform/desktop/DesktopPlatform.h"

#include "platform/desktop/DesktopPositioning.h"
#include "platform/desktop/DesktopStorage.h"
#include "platform/desktop/SandboxExtensions.h"

#include <QDesktopServices>
#include <QStandardPaths>
#include <QTimer>

namespace {

class SystemClock : public Clock
{
public:
    [[nodiscard]] QDateTime now() const override { return QDateTime::currentDateTime(); }

    // The timer is a child of the owner, so destroying the owner before the delay is over cancels
    // the action.
    void after(std::chrono::milliseconds delay, QObject* owner, std::function<void()> action) override
    {
        auto* timer = new QTimer(owner);
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(timer, &QTimer::timeout, timer, [timer, action = std::move(action)] {
            // The action may delete the owner, which must not take this running timer with it.
            timer->setParent(nullptr);
            // Deletion is deferred because the timer is still emitting its signal, and it is
            // arranged before the action so that it holds whatever the action does.
            timer->deleteLater();
            action();
        });
        timer->start(delay);
    }
};

class DesktopDevice : public Device
{
public:
    explicit DesktopDevice(QSize screenSize) : _screenSize(screenSize) {}

    [[nodiscard]] QString manufacturer() const override { return QSysInfo::prettyProductName(); }
    [[nodiscard]] QSize screenSize() const override { return _screenSize; }

protected:
    void openUrl(const QUrl& url) override { QDesktopServices::openUrl(url); }

private:
    QSize _screenSize;
};

} // namespace

PlatformParts desktopParts(const Settings& settings, QSize screenSize)
{
    // Designated initializers must keep the order in which PlatformParts declares its members.
    return {.settings = settings,
            .clock = std::make_unique<SystemClock>(),
            .random = std::make_unique<SeededRandom>(QRandomGenerator::system()->generate()),
            .device = std::make_unique<DesktopDevice>(screenSize),
            .stores = std::make_unique<FileStores>(
                QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)),
            .credentials = std::make_unique<KeyringCredentials>(),
            .positioning = std::make_unique<DesktopPositioning>(settings.fixedPosition),
            .socialLogin = std::make_unique<SandboxSocialLogin>(settings.sandboxUrl),
            .push = std::make_unique<SandboxPush>(settings.sandboxUrl)};
}
