/*
 * Implements the fakes that need more than a line, builds the full set of platform parts from
 * them, and gives tests typed access to the running ones. Stores and credentials work on a
 * DeviceStorage that the caller owns, so what one run writes is there for the next run given the
 * same storage. Answers that the app awaits, such as a password, a position or a loaded page, are
 * queued on the event loop and not given during the call.
 */
#include "support/FakePlatform.h"

namespace {

class FakeStores : public LocalStores
{
public:
    explicit FakeStores(DeviceStorage& storage) : _storage(storage) {}

    [[nodiscard]] QJsonObject read(const QString& name) const override { return _storage.stores.value(name); }
    void write(const QString& name, const QJsonObject& values) override { _storage.stores[name] = values; }

private:
    DeviceStorage& _storage;
};

class FakeCredentials : public Credentials
{
public:
    explicit FakeCredentials(DeviceStorage& storage) : _storage(storage) {}

    void readPassword(QObject* owner, std::function<void(const QString&)> done) override
    {
        // The password is copied now, so a write made before the delivery doesn't change the
        // answer. Qt drops the queued call if the owner is destroyed first.
        QMetaObject::invokeMethod(
            owner, [done, password = _storage.password] { done(password); }, Qt::QueuedConnection);
    }
    void writePassword(const QString& password) override
    {
        // Without a keyring the password is silently dropped, and a later read gives whatever was
        // stored before.
        if (_storage.hasKeyring)
            _storage.password = password;
    }
    void erasePassword() override { _storage.password.clear(); }

private:
    DeviceStorage& _storage;
};

class FakeSensor : public PositionSensor
{
public:
    FakeSensor(bool muted, QObject* owner) : PositionSensor(owner), _muted(muted) {}

    [[nodiscard]] bool isMuted() const override { return _muted; }
    void setUpdateInterval(std::chrono::milliseconds /*interval*/) override {}

private:
    bool _muted;
};

} // namespace

bool FakeDevice::setDisplayState(DisplayState state)
{
    // Only immersive mode can be refused, and a refusal leaves the earlier state in place.
    if (state == DisplayState::Immersive && !grantsImmersiveMode)
        return false;
    displayState = state;
    return true;
}

PositionSensor* FakePositioning::start(QObject* owner)
{
    // Absent gives no sensor at all, Denied gives a muted one, and Silent gives one that isn't
    // muted but gets no position from here.
    if (mode == Mode::Absent)
        return nullptr;
    auto* sensor = new FakeSensor(mode == Mode::Denied, owner);
    if (mode == Mode::Reports) {
        // Queued because the caller can connect to the sensor only after it has been returned. The
        // position is copied here, so changing it later doesn't affect this report.
        QMetaObject::invokeMethod(
            sensor, [sensor, at = position] { emit sensor->updated(at.latitude, at.longitude); },
            Qt::QueuedConnection);
    }
    return sensor;
}

void FakePhotoSource::pick(const QByteArray& imageFile)
{
    // Cleared before the signal, so that a slot which opens the camera or library again isn't
    // overwritten.
    open.clear();
    emit picked([imageFile] { return imageFile; });
}

void FakePhotoSource::cancel()
{
    open.clear();
    emit cancelled();
}

void FakeWebView::open(const QUrl& address, int band, Gate gate)
{
    page = address.toString(QUrl::FullyEncoded);
    ++opened;
    uncoveredBand = band;
    _gate = std::move(gate);
    if (loadsPages)
        QMetaObject::invokeMethod(this, &WebView::loaded, Qt::QueuedConnection);
}

void FakeWebView::close()
{
    page.clear();
    _gate = nullptr;
}

bool FakeWebView::navigate(const QString& address)
{
    // The copy keeps the gate alive while it runs: a gate that closes the view resets the member,
    // which would destroy the function in mid-call. With no page open the gate is empty and the
    // navigation is refused.
    const Gate gate = _gate;
    if (!gate || !gate(QUrl(address)))
        return false;
    page = address;
    emit loaded();
    return true;
}

Settings exampleSettings()
{
    // Throws std::bad_variant_access if reading the file yields anything but settings.
    return std::get<Settings>(Settings::read(SOLK_SOURCE_DIR "/solk.example.ini"));
}

PlatformParts fakeParts(const Settings& settings, DeviceStorage& storage)
{
    auto positioning = std::make_unique<FakePositioning>();
    // Set while the pointer still has the fake's type. Settings without a fixed position give a
    // default one.
    positioning->position = settings.fixedPosition.value_or(Settings::Position{});
    return {.settings = settings,
            .clock = std::make_unique<VirtualClock>(),
            .random = std::make_unique<SeededRandom>(1),
            .device = std::make_unique<FakeDevice>(),
            .stores = std::make_unique<FakeStores>(storage),
            .credentials = std::make_unique<FakeCredentials>(storage),
            .positioning = std::move(positioning),
            .socialLogin = std::make_unique<FakeSocialLogin>(),
            .push = std::make_unique<FakePush>(),
            .dialogs = std::make_unique<FakeDialogs>(),
            .datePicker = std::make_unique<FakeDatePicker>(),
            .photoSource = std::make_unique<FakePhotoSource>(),
            .webView = std::make_unique<FakeWebView>()};
}

namespace fake {

VirtualClock& clock()
{
    // Here and in the functions below, the cast to a reference throws std::bad_cast if the running
    // part isn't this fake.
    return dynamic_cast<VirtualClock&>(Platform::clock());
}

FakeDevice& device()
{
    return dynamic_cast<FakeDevice&>(Platform::device());
}

FakePositioning& positioning()
{
    return dynamic_cast<FakePositioning&>(Platform::positioning());
}

FakeSocialLogin& socialLogin()
{
    return dynamic_cast<FakeSocialLogin&>(Platform::socialLogin());
}

FakePush& push()
{
    return dynamic_cast<FakePush&>(Platform::push());
}

FakeDialogs& dialogs()
{
    return dynamic_cast<FakeDialogs&>(Platform::dialogs());
}

FakeDatePicker& datePicker()
{
    return dynamic_cast<FakeDatePicker&>(Platform::datePicker());
}

FakePhotoSource& photoSource()
{
    return dynamic_cast<FakePhotoSource&>(Platform::photoSource());
}

FakeWebView& webView()
{
    return dynamic_cast<FakeWebView&>(Platform::webView());
}

} // namespace fake
