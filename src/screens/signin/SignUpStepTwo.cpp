/*
 * Takes a profile photo from the gallery or the camera, has it made square and uploads it on
 * submit.
 */
#include "screens/signin/SignUpStepTwo.h"

#include "components/PhotoUpload.h"
#include "corbel/mobile/NativeCamera.h"
#include "corbel/mobile/NativeDialogs.h"
#include "languages/Messages.h"

namespace {

constexpr auto UPLOAD_DELAY = 1000ms;

} // namespace

void SignUpStepTwo::selectFromGallery()
{
    awaitPhoto();
    NativeCamera::getIntance().getPhotoFromGallery();
}

void SignUpStepTwo::takeSelfie()
{
    awaitPhoto();
    NativeCamera::getIntance().getPhotoFromCamera();
}

void SignUpStepTwo::submit()
{
    // Without a photo the flow goes on at once; with one, NEXT waits for the upload's callback.
    if (_photo.isNull())
        dispatchEvent(NEXT);
    else
        PhotoUpload::uploadUserPhoto(_photo, this,
                                     {.delay = UPLOAD_DELAY, .updated = [this] { dispatchEvent(NEXT); }});
}

// Both callers run this before they open the gallery or the camera, so that the photo has a
// receiver whenever it arrives.
void SignUpStepTwo::awaitPhoto()
{
    NativeCamera::getIntance().awaitPhoto(this, [this](const QImage& upright) {
        // Until the square is there, "SIGN UP!" would go on without the photo.
        NativeDialogs::getIntance().showSpinner(Messages::LoadingPhoto);
        // The dialogs are the owner here, not the screen, so that the spinner is hidden even if
        // the screen has gone meanwhile; the QPointer is then null and the square is dropped.
        PhotoUpload::square(upright, &NativeDialogs::getIntance(),
                            [screen = QPointer(this)](const QImage& square) {
                                NativeDialogs::getIntance().hideSpinner();
                                if (!screen)
                                    return;
                                screen->_photo = square;
                                emit screen->photoChanged();
                            });
    });
}
