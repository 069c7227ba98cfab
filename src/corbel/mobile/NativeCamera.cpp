/*
 * Reads a picked photo in the background, turns it upright by its EXIF orientation and reports the
 * outcome through dispatched(). Both the camera and the library end in the same picked or
 * cancelled signal of the photo source. A caller that wants the photo registers with awaitPhoto(),
 * which listens to dispatched() for a single event.
 */
#include "corbel/mobile/NativeCamera.h"

#include "corbel/mobile/NativeDialogs.h"
#include "corbel/utils/ImageUtils.h"
#include "corbel/utils/Jpeg.h"
#include "platform/Platform.h"

#include <QTransform>

namespace {

const QString LOADING_PHOTO = "Loading Photo...";

struct Orientation
{
    int exifValue;
    // Refers to one of NativeCamera's static strings, so an entry must not be built from a
    // temporary.
    const QString& name;
    /// Degrees clockwise that bring the picture upright.
    int turn;
};

const Orientation ORIENTATIONS[] = {{1, NativeCamera::NORMAL, 0},
                                    {3, NativeCamera::UPSIDE_DOWN, 180},
                                    {6, NativeCamera::ROTATED_LEFT, 90},
                                    {8, NativeCamera::ROTATED_RIGHT, 270}};

Orientation orientationOf(const QByteArray& file)
{
    const auto* found = std::ranges::find(ORIENTATIONS, Jpeg::exifOrientation(file), &Orientation::exifValue);
    // Any value outside the table, mirrored ones included, gives "unknown" and no turn.
    return found != std::end(ORIENTATIONS) ? *found : Orientation{0, NativeCamera::UNKNOWN, 0};
}

// Value 6, for example, turns the picture 90 degrees clockwise, so 4000 by 3000 pixels become 3000
// by 4000.
QImage uprightPhoto(const QByteArray& file)
{
    return ImageUtils::decode(file).transformed(QTransform().rotate(orientationOf(file).turn));
}

} // namespace

NativeCamera::NativeCamera()
{
    connect(&Platform::photoSource(), &PhotoSource::picked, this, &NativeCamera::read);
    connect(&Platform::photoSource(), &PhotoSource::cancelled, this,
            [this] { emit dispatched({NativeEvent::ON_CANCEL}); });
}

QString NativeCamera::getImageOrientation(const QByteArray& file)
{
    return orientationOf(file).name;
}

void NativeCamera::getPhotoFromCamera()
{
    Platform::photoSource().openCamera();
}

void NativeCamera::getPhotoFromGallery()
{
    Platform::photoSource().openLibrary();
}

void NativeCamera::awaitPhoto(QObject* owner, Callback callback)
{
    // Only one caller waits at a time: a new one takes the place of the last.
    disconnect(_awaiting);
    _awaiting = connect(
        this, &NativeCamera::dispatched, owner,
        [callback = std::move(callback)](const NativeEvent& event) {
            // The connection ends with the first event of either type, so a cancelled pick uses up
            // the wait without calling back.
            if (event.type == NativeEvent::ON_GET_PHOTO)
                callback(event.data);
        },
        Qt::SingleShotConnection);
}

void NativeCamera::read(const PhotoSource::Reader& readFile)
{
    NativeDialogs::getIntance().showSpinner(LOADING_PHOTO);
    // Only the reading and turning happen in the first function; the second touches the members
    // and emits.
    Platform::background().run(
        this, [readFile] { return uprightPhoto(readFile()); },
        [this, pick = ++_latestPick](const QImage& photo) {
            // A newer pick has started meanwhile. If pick 1 finishes when _latestPick is 2, it is
            // dropped, and the spinner stays up for pick 2.
            if (pick != _latestPick)
                return;
            NativeDialogs::getIntance().hideSpinner();
            emit dispatched({photo.isNull() ? NativeEvent::ON_CANCEL : NativeEvent::ON_GET_PHOTO, photo});
        });
}
