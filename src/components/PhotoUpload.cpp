/*
 * Photos are scaled and encoded in the background, then posted by an Upload object that deletes
 * itself when the reply or failure arrives. For a user's photo, a second request then updates the
 * user's record, after any profile save in progress. Uploads and that request belong to
 * Platform::lifetime() rather than to the caller, whose owner is held in a QPointer and checked
 * before a callback runs.
 */
#include "components/PhotoUpload.h"

#include "corbel/mobile/NativeDialogs.h"
#include "corbel/utils/BitmapLoader.h"
#include "corbel/utils/ImageUtils.h"
#include "kilnpath/Kilnpath.h"
#include "languages/Messages.h"
#include "model/PhotoAddresses.h"
#include "model/UserProfile.h"
#include "platform/Platform.h"
#include "services/AccountCommands.h"

namespace {

constexpr int JPEG_QUALITY = 80;
// The random fraction is multiplied by this to vary the address: 0.5 gives 499999999.5 before it
// is turned into text.
constexpr double CACHE_BUSTER_RANGE = 999'999'999;
const QString SLOW_CONNECTION = "Ups! Slow connection. Please, try again.";

/// One upload. It ends itself.
class Upload : public QObject
{
public:
    // Counts the living Upload objects; constructor and destructor keep it in step.
    static inline int underWay = 0;

    struct Place
    {
        QString folder;
        QString name;
    };

    Upload(Place place, std::function<void(const Json&)> stored)
        : QObject(Platform::lifetime()), _place(std::move(place)), _stored(std::move(stored))
    {
        ++underWay;
        NativeDialogs::getIntance().hideDatePicker();
        NativeDialogs::getIntance().showSpinner(Messages::UploadingPhoto);
    }
    ~Upload() override { --underWay; }

    void start(const QImage& photo)
    {
        // Captures the photo and the place by value, as the work runs away from the UI thread and
        // must not reach into the object.
        const auto encode = [photo, place = _place] {
            const QByteArray jpeg = ImageUtils::encodeJpeg(
                ImageUtils::scale(photo, PhotoUpload::PIC_SIZE, PhotoUpload::PIC_SIZE), JPEG_QUALITY);
            return QJsonObject{{"folder", place.folder},
                               {"name", place.name},
                               {"image", QJsonObject{{"result", QString::fromLatin1(jpeg.toBase64())}}}};
        };
        Platform::background().run(this, encode, [this](const QJsonObject& payload) { send(payload); });
    }

private:
    void send(const QJsonObject& payload)
    {
        Kilnpath::sendAPIRequest(
            "file", "uploadJPG", payload, this,
            [this](const Json& reply) {
                // The callback is moved out first because the next line destroys the member. By
                // the time it runs, this upload no longer counts as under way and the spinner is
                // hidden, so it may show an alert of its own.
                const auto stored = std::move(_stored);
                delete this;
                NativeDialogs::getIntance().hideSpinner();
                stored(reply);
            },
            [this](const ServiceFailure& /*failure*/) {
                delete this;
                NativeDialogs::getIntance().showAlert(SLOW_CONNECTION);
            });
    }

    Place _place;
    std::function<void(const Json&)> _stored;
};

// The small and thumb versions have addresses derived from this one and would otherwise go on
// showing the old picture.
void forgetCached(const QString& url)
{
    BitmapLoader::drop({url, Utils::getSmallPhotoURL(url), Utils::getThumbPhotoURL(url)});
}

// While a profile save runs, this waits for its end and then calls itself, which waits again if
// another save has begun by then.
void pointUserAtPhoto(const QPointer<QObject>& owner, const std::function<void()>& updated)
{
    // The request carries the phone and the e-mail, and would put the old ones back over those being saved.
    if (UserProfile& user = UserProfile::user(); user.isSavingProfile) {
        // Serves as the context of both connections, so deleting it ends both. Signing out deletes
        // it too, and the postponed update is dropped rather than sent for the next user.
        auto* waiting = new QObject(&user);
        QObject::connect(&user, &UserProfile::signedOut, waiting, [waiting] { delete waiting; });
        QObject::connect(&user, &UserProfile::profileSaveEnded, waiting, [waiting, owner, updated] {
            pointUserAtPhoto(owner, updated);
            delete waiting;
        });
        return;
    }

    // Starts from an update that changes nothing and marks only the picture.
    UserUpdate update = UserUpdate::unchanged();
    update.pic = true;
    makeCommand<UpdateUserCommand>(update)
        .onComplete(Platform::lifetime(),
                    [owner, updated](const Json& /*reply*/) {
                        // The server keeps a copy of its own, possibly at the address of the one before.
                        forgetCached(UserProfile::user().image);
                        if (owner && updated)
                            updated();
                    })
        .onError(Platform::lifetime(),
                 [](const ServiceFailure& failure) {
                     if (failure.body.isEmpty())
                         NativeDialogs::getIntance().showAlert(Messages::ConnectionError);
                 })
        .load();
}

} // namespace

// The work is bound to owner, while the photo is captured by value.
void PhotoUpload::square(const QImage& photo, QObject* owner, std::function<void(const QImage&)> done,
                         int side)
{
    Platform::background().run(
        owner, [photo, side] { return ImageUtils::scale(photo, side, side); }, std::move(done));
}

void PhotoUpload::uploadUserPhoto(const QImage& photo, QObject* owner, UserPhotoSteps steps)
{
    // The id is fixed now, because another user may have signed in by the time the upload ends. An
    // id of 42 is stored under the name mobile_42.
    const QString id = UserProfile::user().id;
    auto* upload = new Upload({"users", "mobile_" + id}, [id, owner = QPointer(owner), steps](const Json&) {
        const QString url = Utils::getPhotoURL(id);
        BitmapLoader::clearCache();
        forgetCached(url);
        // For a different user, neither the callback nor the update of the record may follow.
        if (UserProfile::user().id != id)
            return;
        if (owner && steps.stored)
            steps.stored(url + "?dc=" + decimalText(Platform::random().fraction() * CACHE_BUSTER_RANGE));
        // Called even when the owner has gone: the record still has to be updated, and only the
        // callback is skipped.
        pointUserAtPhoto(owner, steps.updated);
    });
    // The Upload already exists during the delay, so the spinner shows and isUnderWay() is true
    // from the start.
    if (steps.delay > 0ms)
        Platform::clock().after(steps.delay, upload, [upload, photo] { upload->start(photo); });
    else
        upload->start(photo);
}

// The name is made from the current time in milliseconds, and the final address is taken from the
// reply. Unlike the callbacks in UserPhotoSteps, stored is called without a check for being empty,
// so it has to be set.
void PhotoUpload::uploadTipPhoto(const QImage& photo, QObject* owner,
                                 std::function<void(const QString&)> stored)
{
    const QString name = "tips_" + QString::number(Platform::clock().now().toMSecsSinceEpoch());
    auto* upload = new Upload({"tips", name}, [owner = QPointer(owner), stored](const Json& reply) {
        const QString url = reply["url"].text();
        // A reply without an address counts as a failure, although the request itself succeeded.
        if (url.isEmpty()) {
            NativeDialogs::getIntance().showAlert(SLOW_CONNECTION);
            return;
        }
        BitmapLoader::clearCache();
        if (owner)
            stored(url);
    });
    upload->start(photo);
}

// The update of the user's record that follows a stored photo is not included, as its Upload is
// gone by then.
bool PhotoUpload::isUnderWay()
{
    return Upload::underWay > 0;
}
