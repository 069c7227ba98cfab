/*
 * Feeds files to a fake photo source and checks the event that `NativeCamera` dispatches for each.
 * `pick` stands for one complete choice: it hands over the file, sees the spinner appear, waits
 * for the background work and returns the one event that came. Other tests call
 * `getImageOrientation` directly, or register a receiver with `awaitPhoto` before they pick.
 */
#include "corbel/mobile/DeviceServices.h"
#include "support/FakePlatform.h"
#include "support/Headless.h"
#include "support/Pictures.h"

#include <QFile>
#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

/// 64 by 32 pixels: red, green above blue, white. Made with ImageMagick and tagged with ExifTool; number 6 is
/// little-endian and has a thumbnail with an orientation of its own, number 8 is progressive.
QByteArray photo(const QString& name)
{
    QFile file(SOLK_SOURCE_DIR "/tests/corbel/photos/" + name + ".jpg");
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

class NativeCameraTest : public testing::Test
{
protected:
    NativeCameraTest()
    {
        QObject::connect(&camera, &NativeCamera::dispatched, [this](const NativeEvent& event) {
            // Runs at the moment of dispatch, so the spinner must be gone before listeners hear of
            // the photo.
            EXPECT_FALSE(fake::dialogs().spinner);
            events << event;
        });
    }

    NativeEvent pick(const QByteArray& file)
    {
        // Forgets events of earlier picks, so that the count below covers this one alone.
        events.clear();
        fake::photoSource().pick(file);
        EXPECT_EQ(fake::dialogs().spinner, "Loading Photo...");
        EXPECT_TRUE(waitUntil([] { return !Platform::background().isBusy(); }));
        EXPECT_EQ(events.size(), 1);
        // Gives a default event if none came, so the test fails on its checks instead of an
        // invalid index.
        return events.value(0);
    }

    DeviceStorage storage;
    Platform platform{fakeParts(exampleSettings(), storage)};
    DeviceServices services;
    NativeCamera& camera = NativeCamera::getIntance();
    QList<NativeEvent> events;
};

} // namespace

TEST_F(NativeCameraTest, TurnsAPhotoUprightByItsExifTag)
{
    // The corners follow from turning red, green over blue, white. Tag 6 brings the lower left
    // corner to the top left, which makes blue, red and swaps the sides to 32 by 64. Tag 5 is
    // reported as unknown and its picture is left unturned.
    const struct
    {
        const char* file;
        const char* orientation;
        QSize size;
        const char* topLeft;
        const char* topRight;
    } cases[] = {{"untagged", "unknown", {64, 32}, "#ff0000", "#00ff00"},
                 {"orientation-1", "normal", {64, 32}, "#ff0000", "#00ff00"},
                 {"orientation-3", "upsideDown", {64, 32}, "#ffffff", "#0000ff"},
                 {"orientation-5", "unknown", {64, 32}, "#ff0000", "#00ff00"},
                 {"orientation-6", "rotatedLeft", {32, 64}, "#0000ff", "#ff0000"},
                 {"orientation-8", "rotatedRight", {32, 64}, "#00ff00", "#ffffff"}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.file);
        EXPECT_EQ(NativeCamera::getImageOrientation(photo(each.file)), each.orientation);
        const NativeEvent event = pick(photo(each.file));
        EXPECT_EQ(event.type, "onGetPhoto");
        ASSERT_EQ(event.data.size(), each.size);
        EXPECT_EQ(pureColorAt(event.data, 2, 2), each.topLeft);
        // Three pixels from the right edge, as the left point is from its own, to stay clear of
        // the blurred border.
        EXPECT_EQ(pureColorAt(event.data, each.size.width() - 3, 2), each.topRight);
    }
}

TEST_F(NativeCameraTest, TransparentPartsComeOutWhite)
{
    const QImage upright = pick(pictureFile(twoColorPicture({8, 4}, Qt::transparent, Qt::red))).data;
    EXPECT_EQ(upright.pixel(0, 0), 0xFFFFFFFF);
    EXPECT_EQ(upright.pixel(7, 0), 0xFFFF0000);
}

TEST_F(NativeCameraTest, AFileThatIsNoWholePictureCancelsThePick)
{
    QByteArray enormous = photo("untagged");
    // In a JPEG, height and width stand five bytes after the start of the FF C0 marker, two bytes
    // each. Both become 0x4001, or 16385, so the header claims some 268 million pixels.
    enormous.replace(enormous.indexOf("\xFF\xC0") + 5, 4, "\x40\x01\x40\x01");

    const QByteArray files[] = {{},
                                "not a picture",
                                "<svg xmlns='http://www.w3.org/2000/svg' width='9' height='9'/>",
                                photo("orientation-6").chopped(12),
                                pictureFile(plainPicture({64, 64}, Qt::red)).chopped(30),
                                enormous};
    for (const QByteArray& file : files)
        EXPECT_EQ(pick(file).type, "onCancel") << file.size() << " bytes";
}

TEST_F(NativeCameraTest, ExifDataCutAnywhereIsReadSafely)
{
    const QByteArray file = photo("orientation-6");
    for (qsizetype size = 0; size < file.size(); ++size) {
        // The copy ends at the cut, so no later byte can help the reader. Depending on whether the
        // tag is still in it, either answer is right.
        EXPECT_THAT(NativeCamera::getImageOrientation(QByteArray(file.constData(), size)),
                    testing::AnyOf("unknown", "rotatedLeft"));
    }
}

TEST_F(NativeCameraTest, APhotoReachesOnlyTheOneWhoAwaitsThatPick)
{
    QStringList receivers;
    QObject screen;
    const auto await = [&](const QString& name) {
        // `name` is captured by value because the callback outlives this call.
        camera.awaitPhoto(&screen, [&receivers, name](const QImage&) { receivers << name; });
    };

    await("cancelled");
    camera.getPhotoFromGallery();
    EXPECT_EQ(fake::photoSource().open, "library");
    fake::photoSource().cancel();
    EXPECT_THAT(fake::dialogs().spinners, ElementsAre());
    // Cancelling ended the wait, so this photo is dispatched as an event but reaches no receiver.
    pick(photo("untagged"));

    await("replaced");
    // Takes the place of the receiver registered just before.
    await("waiting");
    camera.getPhotoFromCamera();
    EXPECT_EQ(fake::photoSource().open, "camera");
    pick(photo("untagged"));
    // One photo ends the wait, so the second pick adds nothing to `receivers`.
    pick(photo("untagged"));
    EXPECT_THAT(receivers, ElementsAre("waiting"));
}
