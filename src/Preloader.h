// One run of the app. It owns the platform, the session, the theme, the window and the shell, so the app is
// gone, singletons and all, when this is.
#pragma once

#include "kit/StageWindow.h"
#include "model/Session.h"
#include "platform/Platform.h"
#include "shell/Views.h"
#include "theme/SOLKTheme.h"

#include <QDir>

class Main;

class Preloader : public QObject
{
public:
    /// Builds the window, still hidden. `assets` is the folder of the launch images.
    Preloader(PlatformParts parts, const QDir& assets);
    ~Preloader() override;

    [[nodiscard]] StageWindow& window() { return _window; }

private:
    /// False when this device has none.
    bool showLaunchImage(const QDir& assets);
    void createRoot();

    Platform _platform;
    Session _session;
    SOLKTheme _theme{nullptr};
    StageWindow _window;
    Views _views;
    std::unique_ptr<QQuickItem> _launchImage;
    bool _savedAutoOrients = false;
    std::unique_ptr<Main> _main;
};
