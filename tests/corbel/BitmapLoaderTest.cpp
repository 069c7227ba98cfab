/*
 * Checks how `BitmapLoader` keeps, drops and refuses pictures. `load` waits until the callback has
 * come and returns its picture, and `fetches` builds on it to tell a cached picture from a missing
 * one by whether the server saw a request. Each address gets the same small JPEG unless a test
 * sets another answer.
 */
#include "corbel/mobile/DeviceServices.h"
#include "support/FakePlatform.h"
#include "support/Headless.h"
#include "support/Pictures.h"
#include "support/TestBackend.h"

#include <gmock/gmock.h>

namespace {

class BitmapLoaderTest : public testing::Test
{
protected:
    BitmapLoaderTest() { server.answer({"GET", "^/picture/"}, file); }

    [[nodiscard]] QString address(int number) const
    {
        return server.url() + "/picture/" + QString::number(number);
    }

    QImage load(const QString& url)
    {
        // Tells a callback that has not come yet from one that brought a null image.
        std::optional<QImage> result;
        BitmapLoader::load(url, &owner, [&](const QImage& bitmap) { result = bitmap; });
        EXPECT_TRUE(waitUntil([&] { return result.has_value(); }));
        return result.value_or(QImage());
    }

    /// Whether loading it goes to the server.
    bool fetches(int number)
    {
        server.clearRequests();
        EXPECT_FALSE(load(address(number)).isNull());
        return !server.requests().isEmpty();
    }

    const QByteArray file = pictureFile(plainPicture({40, 30}, Qt::red), "JPEG");
    TestBackend server;
    // Declared before `platform`, which is built from it; members are destroyed in reverse, so it
    // also outlives it.
    DeviceStorage storage;
    Platform platform{fakeParts(exampleSettings(), storage)};
    DeviceServices services;
    QObject owner;
};

} // namespace

TEST_F(BitmapLoaderTest, TheOldestPictureGoesOnceMoreThanTwentyAreKept)
{
    BitmapLoader::clearCache();
    for (int number = 1; number <= 20; ++number)
        EXPECT_TRUE(fetches(number));
    EXPECT_FALSE(fetches(1));
    EXPECT_TRUE(fetches(21));

    // Number 21 pushed out 1, and fetching 1 again pushes out 2, so 3 is now the oldest.
    EXPECT_TRUE(fetches(1)) << "The hit before must not have made it any younger";
    EXPECT_FALSE(fetches(3));
    // Takes out the oldest picture, not all of them: 3 must be fetched again, while 4 is still
    // there.
    BitmapLoader::clearCache();
    EXPECT_FALSE(fetches(4));
    EXPECT_TRUE(fetches(3));
}

TEST_F(BitmapLoaderTest, ADroppedAddressIsFetchedAgainEvenIfItWasLoading)
{
    load(address(1));
    load(address(2));
    bool arrived = false;
    BitmapLoader::load(address(3), &owner, [&](const QImage&) { arrived = true; });
    // Number 3 is still loading here. Its callback gets the picture all the same, but the picture
    // is not kept.
    BitmapLoader::drop({address(2), address(3)});
    ASSERT_TRUE(waitUntil([&] { return arrived; }));

    EXPECT_FALSE(fetches(1));
    EXPECT_TRUE(fetches(2));
    EXPECT_TRUE(fetches(3));
}

TEST_F(BitmapLoaderTest, AFailureGivesNoPictureAndIsNotRemembered)
{
    // Begins with a valid picture, so its size alone is the reason to refuse it.
    const QByteArray oversized = file + QByteArray(BitmapLoader::MAX_DOWNLOAD_BYTES, ' ');
    const sandbox::Response failures[] = {
        {404, file}, {200, "<html>"}, {200, file.chopped(9)}, {200, oversized}};
    int number = 0;
    for (const sandbox::Response& failure : failures) {
        server.answerWith({"GET", "^/picture/", 1}, failure);
        EXPECT_TRUE(load(address(++number)).isNull()) << number;
        EXPECT_TRUE(fetches(number));
    }
}

TEST_F(BitmapLoaderTest, NoAddressReachesALocalFile)
{
    const QString path = SOLK_SOURCE_DIR "/tests/corbel/photos/untagged.jpg";
    server.answerWith({"GET", "^/moved"}, {302, {}, {{"Location", "file://" + path.toUtf8()}}});
    // A plain path, a file address, a redirect to a file and a null string all end in no picture.
    for (const QString& url : {path, "file://" + path, server.url() + "/moved", QString()})
        EXPECT_TRUE(load(url).isNull()) << url.toStdString();
}
