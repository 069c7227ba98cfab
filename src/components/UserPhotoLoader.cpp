#include "components/UserPhotoLoader.h"

#include "components/BlurredPicture.h"
#include "model/UserProfile.h"
#include "platform/Platform.h"

namespace {

constexpr int PROFILE_BLUR = 6;
constexpr int CITY_BLUR = 3;
/// The width of the city cards whose picture lies behind a Local Friend.
constexpr qreal CITY_CARD_WIDTH = 490;

/// The part of the city card's picture that an item of `size` covers, laid over it from the top left corner.
QImage coveredPart(const QImage& city, QSizeF size)
{
    const qreal pixelsPerUnit = city.width() / CITY_CARD_WIDTH;
    const QRect covered = QRectF(QPointF(), size * pixelsPerUnit).toAlignedRect() & city.rect();
    // The whole picture stays the same image, so that every card of the city shares one blur.
    return covered == city.rect() ? city : city.copy(covered);
}

} // namespace

void UserPhotoLoader::show(const QImage& bitmap, QObject* request)
{
    if (_profileMode)
        showBackground(bitmap, PROFILE_BLUR);
    else
        showBackground(coveredPart(UserProfile::user().cityManager.currentCityPicture, size()), CITY_BLUR);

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
