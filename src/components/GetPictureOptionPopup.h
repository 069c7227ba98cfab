// Lets the user take a photo, pick one from the library, or cancel. It lives in ComponentPopups.
#pragma once

#include "components/OwnedPopup.h"
#include "corbel/mobile/NativeCamera.h"

class GetPictureOptionPopup : public OwnedPopup, public Singleton<GetPictureOptionPopup>
{
    Q_OBJECT
    QML_ELEMENT

public:
    /// `callback` gets the upright photo, cropped to a square of `pictureSize` pixels if that is above 0. It
    /// is never called when the user cancels or `owner` goes.
    static void open(QObject* owner, NativeCamera::Callback callback, int pictureSize = 0);

    Q_INVOKABLE void takePhoto();
    Q_INVOKABLE void selectFromLibrary();

private:
    void closeAndAwait(void (NativeCamera::*openSource)());

    NativeCamera::Callback _callback;
};
