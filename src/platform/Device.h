// What kind of device the app runs on, and the few things it asks of its system.
#pragma once

#include <QSize>
#include <QString>
#include <QUrl>

class Device
{
public:
    enum class DisplayState { Normal, Immersive, FullScreen };

    virtual ~Device() = default;

    /// Holds "iOS" or "Android" on those systems.
    [[nodiscard]] virtual QString manufacturer() const = 0;
    /// The full screen in device pixels, as held upright.
    [[nodiscard]] virtual QSize screenSize() const = 0;
    [[nodiscard]] virtual bool isLandscape() const { return false; }
    [[nodiscard]] bool isTablet() const;

    [[nodiscard]] virtual bool autoOrients() const { return false; }
    virtual void setAutoOrients(bool /*enabled*/) {}
    virtual void turnToPortrait() {}

    [[nodiscard]] virtual bool supportsImmersiveMode() const { return false; }
    /// False when the system refuses the state.
    virtual bool setDisplayState(DisplayState state) { return state == DisplayState::Normal; }
    virtual void setExecutesInBackground(bool /*allowed*/) {}

    /// The one gate to the system's browser and mail app: only http, https and mailto pass, and an address
    /// without a scheme is taken as https. False when the address was refused.
    bool openAddress(const QString& address);

protected:
    virtual void openUrl(const QUrl& url) = 0;
};
