#include "Preloader.h"

#include "Main.h"
#include "shell/LaunchImage.h"

#include <QQuickItem>

namespace {

/// Long enough for the launch image to reach the screen before building the shell holds up the UI thread.
constexpr auto LAUNCH_IMAGE_HEAD_START = 100ms;

} // namespace

Preloader::Preloader(PlatformParts parts, const QDir& assets)
    : _platform(std::move(parts)), _window(Platform::device().screenSize())
{
    // Qt draws nothing into a hidden or minimised window; timers and requests go on.
    connect(&_window, &QWindow::visibilityChanged, this, [](QWindow::Visibility visibility) {
        Platform::device().setExecutesInBackground(visibility == QWindow::Hidden ||
                                                   visibility == QWindow::Minimized);
    });

    if (showLaunchImage(assets))
        Platform::clock().after(LAUNCH_IMAGE_HEAD_START, this, [this] { createRoot(); });
    else
        createRoot();
}

Preloader::~Preloader() = default;

bool Preloader::showLaunchImage(const QDir& assets)
{
    Device& device = Platform::device();
    const std::optional<LaunchImage> image = LaunchImage::of(device);
    if (!image || !assets.exists(image->fileName))
        return false;

    const QUrl source = QUrl::fromLocalFile(assets.absoluteFilePath(image->fileName));
    _launchImage.reset(_views.create("Shell/LaunchView", _window.contentItem(), {{"source", source}}));
    _savedAutoOrients = device.autoOrients();
    device.setAutoOrients(false);
    if (image->needsPortrait)
        device.turnToPortrait();
    return true;
}

void Preloader::createRoot()
{
    _main = std::make_unique<Main>(_window, _views);
    if (std::exchange(_launchImage, nullptr))
        Platform::device().setAutoOrients(_savedAutoOrients);
}
