// The device's camera and photo library. The app reaches them through NativeCamera.
#pragma once

#include <QObject>

#include <functional>

class PhotoSource : public QObject
{
    Q_OBJECT

public:
    /// Gives the bytes of an image file, or none when it can't be read. Safe to call off the UI thread.
    using Reader = std::function<QByteArray()>;

    virtual void openCamera() = 0;
    virtual void openLibrary() = 0;

signals:
    void picked(const PhotoSource::Reader& read);
    void cancelled();
};
