/*
 * Holds a remote picture back until the item is near the window, then fetches it and scales it in
 * the background. Entering a window starts a timer, and checkPosition restarts it until the item
 * is near enough; after that a new url loads at once. A fetch that fails goes on with the default
 * picture, and both ways meet in show, which sets the source and emits complete.
 */
#include "kit/pictures/ImageCacheLoader.h"

#include "corbel/utils/BitmapLoader.h"
#include "corbel/utils/ImageUtils.h"
#include "platform/Platform.h"

#include <QQuickWindow>

namespace {

/// How far above and below the window a picture counts as near, in window heights.
constexpr qreal NEAR_MARGIN = 0.5;

QImage defaultPicture()
{
    // Decoded on the first call and shared by later ones; load runs this in the background, so
    // that decoding doesn't hold up the view.
    static const QImage picture(":/solk/default-picture.jpg");
    return picture;
}

} // namespace

ImageCacheLoader::ImageCacheLoader(QQuickItem* parent) : Bitmap(parent)
{
    setImplicitSize(DEFAULT_SIDE, DEFAULT_SIDE);
    // With a parent already in a window, the scene change arrives while the base class is being
    // built, when this class's itemChange can't be reached yet.
    if (window())
        _positionTimer.start();
}

void ImageCacheLoader::itemChange(ItemChange change, const ItemChangeData& data)
{
    Bitmap::itemChange(change, data);
    if (change == ItemSceneChange && data.window && !_released)
        _positionTimer.start();
}

void ImageCacheLoader::setUrl(const QVariant& url)
{
    if (url == _url)
        return;
    _url = url;
    emit urlChanged();
    if (_released)
        load();
}

void ImageCacheLoader::checkPosition()
{
    if (!window())
        return;
    const qreal top = mapToScene({}).y() / window()->height();
    // Only the top edge counts. In a window 800 high, a top at 1100 gives 1.375 and loads, while
    // one at 1300 gives 1.625 and waits.
    _released = top > -NEAR_MARGIN && top < 1 + NEAR_MARGIN;
    if (_released)
        load();
    else
        _positionTimer.start();
}

void ImageCacheLoader::load()
{
    // Replacing the request drops the work that belongs to the old one, so a slow answer for an
    // earlier address can't overwrite a later picture. A null url needs this too.
    _request = std::make_unique<QObject>();
    if (_url.isNull()) {
        setSource({});
        return;
    }
    QObject* request = _request.get();
    BitmapLoader::load(_url.toString(), request, [this, request](const QImage& bitmap) {
        if (!bitmap.isNull()) {
            show(bitmap, request);
            return;
        }
        Platform::background().run(request, &defaultPicture,
                                   [this, request](const QImage& picture) { show(picture, request); });
    });
}

void ImageCacheLoader::show(const QImage& bitmap, QObject* request)
{
    // The pixel size is worked out before the job starts, because the item's geometry must not be
    // read from another thread.
    Platform::background().run(
        request,
        [bitmap, pixels = inPixels(size())] {
            // Half the memory of full colour; the dither hides the steps in a sky.
            return ImageUtils::scale(bitmap, pixels.width(), pixels.height())
                .convertToFormat(QImage::Format_RGB16, Qt::OrderedDither | Qt::PreferDither);
        },
        [this, bitmap](const QImage& cropped) {
            setSource(cropped);
            emit complete(bitmap);
        });
}

QSize ImageCacheLoader::inPixels(QSizeF size) const
{
    if (!window())
        return size.toSize();
    // An item that is still growing into view must not be left with a coarse picture.
    const QRectF unit(0, 0, 1, 1);
    // The larger scale wins. An item of 100 units that has grown to 0.2 so far, in a window with
    // scale 1 and pixel ratio 2, gets 200 pixels and not 40.
    const qreal scale =
        std::max(mapRectToScene(unit).width(), window()->contentItem()->mapRectToScene(unit).width());
    return (size * scale * window()->effectiveDevicePixelRatio()).toSize();
}
