/*
 * Finds an iOS device's launch picture by looking for the first table row that fits its screen.
 */
#include "shell/LaunchImage.h"

namespace {

constexpr int ANY_HEIGHT = 0;

struct Row
{
    QSize screen;
    const char* portrait;
    const char* landscape = nullptr;
};

// The order matters: the 640 by 1136 row must precede the one for any height, which would match
// that screen too.
constexpr Row IMAGES[] = {
    {{1536, 2048}, "Default-Portrait@2x.png", "Default-Landscape@2x.png"},
    {{768, 1024}, "Default-Portrait.png", "Default-Landscape.png"},
    {{640, 1136}, "Default-568h@2x.png"},
    {{640, ANY_HEIGHT}, "Default@2x.png"},
    {{320, ANY_HEIGHT}, "Default.png"},
};

} // namespace

std::optional<LaunchImage> LaunchImage::of(const Device& device)
{
    if (!device.manufacturer().contains(u"iOS"))
        return std::nullopt;
    const QSize size = device.screenSize();
    for (const auto& [screen, portrait, landscape] : IMAGES) {
        if (screen == size || screen == QSize(size.width(), ANY_HEIGHT))
            return LaunchImage{landscape && device.isLandscape() ? landscape : portrait, !landscape};
    }
    return std::nullopt;
}
