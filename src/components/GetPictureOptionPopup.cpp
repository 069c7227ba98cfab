/*
 * Keeps the caller's callback while the user chooses a source, then passes it with the owner to
 * the camera.
 */
#include "components/GetPictureOptionPopup.h"

#include "components/PhotoUpload.h"

void GetPictureOptionPopup::open(QObject* owner, NativeCamera::Callback callback, int pictureSize)
{
    GetPictureOptionPopup& popup = current();
    popup._callback = [=](const QImage& photo) {
        if (pictureSize > 0)
            PhotoUpload::square(photo, owner, callback, pictureSize);
        else
            callback(photo);
    };
    popup.showFor(owner);
}

void GetPictureOptionPopup::takePhoto()
{
    closeAndAwait(&NativeCamera::getPhotoFromCamera);
}

void GetPictureOptionPopup::selectFromLibrary()
{
    closeAndAwait(&NativeCamera::getPhotoFromGallery);
}

void GetPictureOptionPopup::closeAndAwait(void (NativeCamera::*openSource)())
{
    // A second tap finds the pop-up closed and does nothing.
    if (!isShown())
        return;
    NativeCamera& camera = NativeCamera::getIntance();
    // Owner and callback are taken before close(), which resets the owner to null.
    camera.awaitPhoto(owner(), std::exchange(_callback, {}));
    close();
    (camera.*openSource)();
}
