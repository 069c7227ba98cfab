// Gets one still photo from the camera or the photo library and turns it upright.
#pragma once

#include "corbel/mobile/NativeEvent.h"
#include "platform/PhotoSource.h"
#include "platform/Singleton.h"

class NativeCamera : public QObject, public Singleton<NativeCamera>
{
    Q_OBJECT

public:
    static inline const QString NORMAL = "normal";
    static inline const QString UPSIDE_DOWN = "upsideDown";
    static inline const QString ROTATED_LEFT = "rotatedLeft";
    static inline const QString ROTATED_RIGHT = "rotatedRight";
    static inline const QString UNKNOWN = "unknown";

    using Callback = std::function<void(const QImage& photo)>;

    NativeCamera();

    [[nodiscard]] static NativeCamera& getIntance() { return current(); }
    /// Mirrored orientations count as unknown, as do files without EXIF data.
    [[nodiscard]] static QString getImageOrientation(const QByteArray& file);

    void getPhotoFromCamera();
    void getPhotoFromGallery();

    /// Hands the photo of the next pick to `callback`, unless that pick is cancelled, `owner` goes or
    /// somebody else asks for it first.
    void awaitPhoto(QObject* owner, Callback callback);

signals:
    /// "onGetPhoto" with the upright photo at full size, or "onCancel", also for a file that is no picture.
    void dispatched(const NativeEvent& event);

private:
    void read(const PhotoSource::Reader& readFile);

    int _latestPick = 0;
    QMetaObject::Connection _awaiting;
};
