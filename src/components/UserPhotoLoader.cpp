#include "components/UserPhotoLoader.h"

#include "components/BlurredPicture.h"
#include "model/UserProfile.h"
#include "platform/Platform.h"

namespace {

constexpr int PROFILE_BLUR = 6;
constexpr int CITY_BLUR = 3;

} // namespace

void UserPhotoLoader::show(const QImage& bitmap, QObject* request)
{
    if (_profileMode)
        showBackground(bitmap, PROFILE_BLUR);
    else
        showBackground(UserProfile::user().cityManager.currentCityPicture, CITY_BLUR);

    Platform::background().run(
        request,
        [bitmap, pixels = inPixels({_portraitSide, _portraitSide})] {
            return bitmap.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        },
        [this, bitmap](const QImage& portrait) {
            _portrait = portrait;
            emit portraitChanged();
            emit complete(bitmap);
        });
}

void UserPhotoLoader::showBackground(const QImage& picture, int blur)
{
    if (_background)
        _background->disconnect(this);
    // One pixel to the unit is enough for what is blurred, however dense the screen.
    _background = BlurredPicture::of(picture, size().toSize(), blur);

    const auto take = [this] { setSource(_background->result()); };
    connect(_background.get(), &BlurredPicture::ready, this, take);
    if (!_background->result().isNull())
        take();
}
