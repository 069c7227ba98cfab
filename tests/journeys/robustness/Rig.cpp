#include "journeys/robustness/Rig.h"

#include "kit/navigation/ScreenNavigator.h"
#include "platform/Network.h"
#include "support/Headless.h"
#include "support/Pictures.h"
#include "support/TouchStamper.h"

#include <QScopedValueRollback>
#include <QStyleHints>

namespace {

Wire& installWire(TestBackend& backend, quint32 seed)
{
    auto wire = std::make_unique<Wire>(backend, seed);
    Wire& installed = *wire;
    Platform::network().sendThrough(std::move(wire));
    return installed;
}

} // namespace

/// Hundreds of screens come and go in each test. Keeping the usual 256 MB of freed memory aside would make
/// them a quarter slower, and this much still spans many steps.
extern "C" const char* __asan_default_options()
{
    return "quarantine_size_mb=48";
}

quint32 chosenSeed()
{
    return quint32(qEnvironmentVariableIntValue("SOLK_SEED"));
}

WiredApp::WiredApp(TestBackend& backend, PlatformParts parts, quint32 seed)
    : App(backend, std::move(parts)), wire(installWire(backend, seed))
{
    new TouchStamper(window());
}

void WiredApp::settle()
{
    UiDriver::settle();
    while (!_isTappingTwice && wire.deliverNext()) {
        // What one reply has set off ends before the next reply comes, however busy the machine is.
        do {
            ASSERT_TRUE(waitUntil([] { return !Platform::background().isBusy(); }));
        } while (wire.deliverNext());
        UiDriver::settle();
    }
}

void WiredApp::doubleTapAt(QPointF point)
{
    {
        const QScopedValueRollback tappingTwice(_isTappingTwice, true);
        tapAt(point);
        tapAt(point);
    }
    settle();
}

Rig::Rig(quint32 seed)
    : _start({2031, 3, 12}, {10, 0}), backend([this] { return (_clock ? _clock->now() : _start).toUTC(); }),
      app(backend, parts(seed), seed)
{
    // Qt runs real timers for these two. Now only their places tell whether two taps are a double tap.
    constexpr int NEVER_MS = 3'600'000;
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(NEVER_MS);
    QGuiApplication::styleHints()->setMousePressAndHoldInterval(NEVER_MS);
}

Rig::~Rig()
{
    watchdog.inspectFiles();
    EXPECT_EQ(watchdog.takeFindings(), QStringList());
}

PlatformParts Rig::parts(quint32 seed)
{
    PlatformParts parts = fakeParts(backend.settings(), storage);
    parts.clock.reset(); // Only one clock at a time can drive the animations.
    parts.clock = std::make_unique<VirtualClock>(_start);
    _clock = parts.clock.get();
    parts.random = std::make_unique<SeededRandom>(seed);
    static_cast<FakeSocialLogin&>(*parts.socialLogin).token = backend.socialToken();
    useDrawnDialogs(parts);
    return parts;
}

void Rig::expectSound()
{
    watchdog.inspect();
    for (const QString& finding : watchdog.takeFindings())
        ADD_FAILURE() << qPrintable(finding + " (on \"" + App::screen() + "\")");
}

void Rig::startOver(const demo::Account* account)
{
    wire.setMishap(Mishap::None);
    wire.release();
    app.settle();
    while (App::dialogs().isAlertVisible())
        App::dialogs().dismissAlert();

    // Leaving first lets the screen save its edits while their author is still signed in.
    app.open(Main::DISCOVER);
    UserProfile::user().logout();
    if (account)
        app.signInAs(*account);
}

void Rig::finishSlides()
{
    while (Main::instance().isSliding()) {
        fake::clock().advance(ScreenNavigator::SLIDE_DURATION);
        app.settle();
    }
}

void Rig::pushMessage()
{
    const bool isGuests = UserProfile::user().id == QString::number(demo::FRIEND.userId);
    app.pushMessage(isGuests ? demo::PAYPAL_GUEST : demo::TRAVELLER, demo::FRIEND);
}

void Rig::pickPhoto()
{
    fake::photoSource().pick(pictureFile(plainPicture({40, 30}, Qt::red), "JPEG"));
    app.settle();
}

void Rig::payOnPayPalPage()
{
    // "/en/bookings/508/paypal_payments/pay" posts to "/paypal/bookings/508".
    const QString subject = QUrl(fake::webView().page).path().section('/', 2, 3);
    const sandbox::Request redirect{.headers = backend.respond({"POST", "/paypal/" + subject}).headers};
    fake::webView().navigate(redirect.header("Location"));
    app.settle();
}
