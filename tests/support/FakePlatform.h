// Platform parts that a test can steer and inspect.
#pragma once

#include "platform/Platform.h"
#include "support/Printers.h"
#include "support/VirtualClock.h"

class FakeDevice : public Device
{
public:
    QString system = "Linux";
    QSize size{500, 888};
    bool landscape = false;
    bool autoOrientation = true;
    bool grantsImmersiveMode = true;
    DisplayState displayState = DisplayState::Normal;
    bool executesInBackground = false;
    /// What was handed to the browser or the mail app.
    QStringList opened;

    [[nodiscard]] QString manufacturer() const override { return system; }
    [[nodiscard]] QSize screenSize() const override { return size; }
    [[nodiscard]] bool isLandscape() const override { return landscape; }
    [[nodiscard]] bool autoOrients() const override { return autoOrientation; }
    void setAutoOrients(bool enabled) override { autoOrientation = enabled; }
    void turnToPortrait() override { landscape = false; }
    [[nodiscard]] bool supportsImmersiveMode() const override { return system.contains("Android"); }
    bool setDisplayState(DisplayState state) override;
    void setExecutesInBackground(bool allowed) override { executesInBackground = allowed; }

protected:
    void openUrl(const QUrl& url) override { opened << url.toString(); }
};

/// What stays on the device from one run of the app to the next.
struct DeviceStorage
{
    QMap<QString, QJsonObject> stores;
    QString password;
    bool hasKeyring = true;
};

class FakePositioning : public Positioning
{
public:
    enum class Mode { Reports, Silent, Denied, Absent };

    Mode mode = Mode::Reports;
    Settings::Position position;

    [[nodiscard]] PositionSensor* start(QObject* owner) override;
};

class FakeSocialLogin : public SocialLogin
{
public:
    bool supported = true;
    QString appId;
    QString token;
    QStringList permissionRequests;

    [[nodiscard]] bool isSupported() const override { return supported; }
    [[nodiscard]] bool isFacebookSupported() const override { return supported; }
    void initializeFacebook(const QString& id) override { appId = id; }
    void authenticate(const QString& permissions) override { permissionRequests << permissions; }
    [[nodiscard]] bool isAuthenticated() const override { return !token.isEmpty(); }
    [[nodiscard]] QString accessToken() const override { return token; }
};

class FakePush : public Push
{
public:
    bool available = true;
    int initializations = 0;
    QMap<QString, QString> tags;

    [[nodiscard]] bool isAvailable() const override { return available; }
    void initialize(const QString& /*appId*/, const QString& /*senderNumber*/) override { ++initializations; }
    void sendTags(const QMap<QString, QString>& sent) override { tags.insert(sent); }
};

class FakeDialogs : public Dialogs
{
public:
    /// The text of the spinner that shows now.
    std::optional<QString> spinner;
    /// Everything shown so far, oldest first.
    QStringList spinners;
    QStringList toasts;
    QStringList alerts;

    void showSpinner(const QString& message) override { spinners << spinner.emplace(message); }
    void hideSpinner() override { spinner.reset(); }
    void showToast(const QString& message, std::chrono::seconds /*duration*/) override { toasts << message; }
    void showAlert(const QString& /*title*/, const QString& message, const QString& /*button*/) override
    {
        alerts << message;
    }
};

class FakeDatePicker : public DatePickerExtension
{
public:
    /// Year, month, day and mode of the picker that shows now.
    QStringList shown;

    void showPicker(const QString& year, const QString& month, const QString& day, unsigned mode,
                    std::optional<QRectF> /*anchor*/) override
    {
        shown = {year, month, day, QString::number(mode)};
    }
    void removePicker() override { shown.clear(); }
};

class FakePhotoSource : public PhotoSource
{
public:
    /// "camera" or "library" while one of them is open.
    QString open;

    void openCamera() override { open = "camera"; }
    void openLibrary() override { open = "library"; }

    void pick(const QByteArray& imageFile);
    void cancel();
};

class FakeWebView : public WebView
{
public:
    /// The address of the page that is open; empty while none is.
    QString page;
    /// How many pages the app has opened.
    int opened = 0;
    int uncoveredBand = 0;
    /// Off leaves a page loading until the test says otherwise.
    bool loadsPages = true;

    void open(const QUrl& address, int band, Gate gate) override;
    void close() override;

    /// The page starts a navigation. False when the app stops it.
    bool navigate(const QString& address);

private:
    Gate _gate;
};

/// The settings of solk.example.ini, whose addresses lead nowhere.
[[nodiscard]] Settings exampleSettings();

/// Every part a fake. `storage` must outlive them.
[[nodiscard]] PlatformParts fakeParts(const Settings& settings, DeviceStorage& storage);

/// The running platform's parts, as the fakes that `fakeParts` made them.
namespace fake {

[[nodiscard]] VirtualClock& clock();
[[nodiscard]] FakeDevice& device();
[[nodiscard]] FakePositioning& positioning();
[[nodiscard]] FakeSocialLogin& socialLogin();
[[nodiscard]] FakePush& push();
[[nodiscard]] FakeDialogs& dialogs();
[[nodiscard]] FakeDatePicker& datePicker();
[[nodiscard]] FakePhotoSource& photoSource();
[[nodiscard]] FakeWebView& webView();

} // namespace fake
