// Everything that differs from one kind of device to the next, behind one set of static accessors.
#pragma once

#include "platform/Background.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Dialogs.h"
#include "platform/PhotoSource.h"
#include "platform/Positioning.h"
#include "platform/Push.h"
#include "platform/Random.h"
#include "platform/Settings.h"
#include "platform/Singleton.h"
#include "platform/SocialLogin.h"
#include "platform/Storage.h"
#include "platform/WebView.h"

#include <memory>

// A forward declaration is enough here, because the accessor returns a reference and the code that
// creates and deletes the object is in Platform.cpp.
class Network;

/// What a port supplies.
struct PlatformParts
{
    Settings settings;
    // This and the pointers below must all be filled by the port, since the accessors dereference
    // them without a check.
    std::unique_ptr<Clock> clock;
    std::unique_ptr<Random> random;
    std::unique_ptr<Device> device;
    std::unique_ptr<LocalStores> stores;
    std::unique_ptr<Credentials> credentials;
    // Needed even on a device without a sensor, where its `start` returns null.
    std::unique_ptr<Positioning> positioning;
    std::unique_ptr<SocialLogin> socialLogin;
    std::unique_ptr<Push> push;
    std::unique_ptr<Dialogs> dialogs;
    // Needed even where there is no picker: `DatePicker` connects to its signal and asks it
    // whether it is supported.
    std::unique_ptr<DatePickerExtension> datePicker;
    std::unique_ptr<PhotoSource> photoSource;
    std::unique_ptr<WebView> webView;
};

class Platform : public Singleton<Platform>
{
public:
    explicit Platform(PlatformParts parts);
    // Declared here but defined in Platform.cpp, as deleting `_network` takes the complete type.
    ~Platform();

    [[nodiscard]] static const Settings& settings() { return current()._parts.settings; }
    [[nodiscard]] static Clock& clock() { return *current()._parts.clock; }
    [[nodiscard]] static Random& random() { return *current()._parts.random; }
    [[nodiscard]] static Device& device() { return *current()._parts.device; }
    [[nodiscard]] static LocalStores& stores() { return *current()._parts.stores; }
    [[nodiscard]] static Credentials& credentials() { return *current()._parts.credentials; }
    [[nodiscard]] static Positioning& positioning() { return *current()._parts.positioning; }
    [[nodiscard]] static SocialLogin& socialLogin() { return *current()._parts.socialLogin; }
    [[nodiscard]] static Push& push() { return *current()._parts.push; }
    [[nodiscard]] static Dialogs& dialogs() { return *current()._parts.dialogs; }
    [[nodiscard]] static DatePickerExtension& datePicker() { return *current()._parts.datePicker; }
    [[nodiscard]] static PhotoSource& photoSource() { return *current()._parts.photoSource; }
    [[nodiscard]] static WebView& webView() { return *current()._parts.webView; }

    // Not supplied by the port but built by the constructor; `Network::sendThrough` is the way to
    // put another transport under it.
    [[nodiscard]] static Network& network() { return *current()._network; }
    [[nodiscard]] static Background& background() { return current()._background; }

    /// The parent of work that outlives its caller, such as a request under way. It ends with the app.
    [[nodiscard]] static QObject* lifetime() { return &current()._lifetime; }

private:
    // Members are destroyed from the last to the first, so the parts outlive everything below that
    // may still use them.
    PlatformParts _parts;
    std::unique_ptr<Network> _network;
    // Its thread pools wait for their running jobs when destroyed, at which point the network and
    // the parts still exist.
    Background _background;
    // Goes first, deleting the work parented to it while the network and the background pools are
    // still there.
    QObject _lifetime;
};
