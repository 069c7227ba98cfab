/*
 * Callers asking for the same picture, size and radius share one object, found through a map of
 * weak pointers that does not keep it alive.
 */
#include "components/BlurredPicture.h"

#include "corbel/utils/ImageUtils.h"
#include "platform/Platform.h"

#include <map>

std::shared_ptr<BlurredPicture> BlurredPicture::of(const QImage& picture, QSize size, int radius)
{
    static std::map<std::tuple<qint64, int, int, int>, std::weak_ptr<BlurredPicture>> inUse;
    std::erase_if(inUse, [](const auto& entry) { return entry.second.expired(); });

    // Copies of a QImage that share their pixels have the same cacheKey, so they meet in one
    // entry.
    std::weak_ptr<BlurredPicture>& known = inUse[{picture.cacheKey(), size.width(), size.height(), radius}];
    // A shared object may have emitted ready already, so callers must check result() too.
    if (!known.expired())
        return known.lock();

    auto blurred = std::make_shared<BlurredPicture>();
    known = blurred;
    Platform::background().run(
        blurred.get(),
        [=] { return ImageUtils::blur(ImageUtils::scale(picture, size.width(), size.height()), radius); },
        [self = blurred.get()](const QImage& result) {
            self->_result = result;
            emit self->ready();
        });
    return blurred;
}
