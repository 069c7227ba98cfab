/*
 * Uploads photos for a user and for a tip against a test server, then checks what was sent, shown
 * and stored. The fixture makes the demo traveller the session's user and passes callbacks that
 * append to `steps`, so one list tells which of them ran and in what order. Time and network move
 * by hand: a test advances the clock, lets the requests finish, and then reads the recorded
 * dialogs, the requests and the picture at the resulting address.
 */
#include "components/PhotoUpload.h"

#include "languages/Messages.h"
#include "model/PhotoAddresses.h"
#include "services/SOLKCommand.h"
#include "support/ComponentFixture.h"

using testing::ElementsAre;

namespace {

const QString SLOW_CONNECTION = "Ups! Slow connection. Please, try again.";
const sandbox::Match UPLOAD{"POST", "/api$"};
const sandbox::Match USER_UPDATE{"PUT", "/users"};

class PhotoUploadTest : public ComponentFixture
{
protected:
    PhotoUploadTest()
    {
        const Settings& settings = Platform::settings();
        Kilnpath::initialize(settings.uploadPublicKey, settings.uploadPrivateKey, settings.uploadUrl);
        session.user.id = QString::number(sandbox::demo::TRAVELLER.userId);
        // The email has to be set before the next line, which asks the server for a token in its
        // name.
        session.user.email = SOLKCommand::EMAIL = sandbox::demo::TRAVELLER.email;
        SOLKCommand::TOKEN = server.token(session.user.email);
    }

    void uploadUserPhoto(QColor color, std::chrono::milliseconds delay = {})
    {
        PhotoUpload::uploadUserPhoto(plainPicture({100, 50}, color), screen.get(),
                                     {.delay = delay,
                                      .stored = [this](const QString& url) { steps << url; },
                                      .updated = [this] { steps << "updated"; }});
    }

    void uploadTipPhoto()
    {
        PhotoUpload::uploadTipPhoto(plainPicture({50, 100}, Qt::blue), screen.get(),
                                    [this](const QString& url) { steps << url; });
    }

    QImage pictureAt(const QString& url)
    {
        QImage picture;
        // The callback writes to a local variable, so the requests must finish before the return.
        BitmapLoader::load(url, &window, [&](const QImage& bitmap) { picture = bitmap; });
        finishRequests();
        return picture;
    }

    std::unique_ptr<QObject> screen = std::make_unique<QObject>();
    QStringList steps;
};

} // namespace

TEST_F(PhotoUploadTest, AUserPhotoIsStoredSquareAndBecomesTheUsers)
{
    uploadUserPhoto(Qt::red, 1s);
    // One millisecond short of the delay the spinner already shows, but nothing has been sent.
    ui.advance(999ms);
    finishRequests();
    EXPECT_EQ(fake::dialogs().spinner, "Uploading Photo...");
    EXPECT_TRUE(server.requests().isEmpty());
    ui.advance(1ms);
    finishRequests();

    ASSERT_EQ(steps.size(), 2);
    EXPECT_TRUE(steps[0].startsWith(Utils::getPhotoURL("1") + "?dc="));
    EXPECT_EQ(steps[1], "updated");
    EXPECT_THAT(fake::dialogs().spinners, ElementsAre("Uploading Photo...", "Updating Profile..."));
    EXPECT_FALSE(fake::dialogs().spinner);
    const QImage stored = pictureAt(session.user.image);
    ASSERT_EQ(stored.size(), QSize(768, 768));
    EXPECT_EQ(pureColorAt(stored, 0, 0), "#ff0000");
}

TEST_F(PhotoUploadTest, NoFormOfTheEarlierPhotoStaysCached)
{
    const QString url = Utils::getPhotoURL("1");
    // The blue round is the real test: the red one has loaded all three forms, and any of them
    // still cached would come back red.
    for (const QColor color : {Qt::red, Qt::blue}) {
        pictureAt(serve("older", plainPicture({1, 1}, color)));
        uploadUserPhoto(color);
        finishRequests();
        for (const QString& form : {url, Utils::getSmallPhotoURL(url), Utils::getThumbPhotoURL(url)})
            EXPECT_EQ(pureColorAt(pictureAt(form), 0, 0), color.name()) << form.toStdString();
    }
}

TEST_F(PhotoUploadTest, ATipPhotoIsNamedByTheTimeAndLeavesTheUserAlone)
{
    uploadTipPhoto();
    EXPECT_TRUE(PhotoUpload::isUnderWay());
    finishRequests();

    EXPECT_FALSE(PhotoUpload::isUnderWay());
    // The single request is the photo itself; a user's photo would be followed by an update of the
    // user.
    EXPECT_EQ(server.requests().size(), 1);
    ASSERT_EQ(steps.size(), 1);
    // The clock is read again after the upload, so this holds only while it stands still in
    // between.
    EXPECT_TRUE(steps[0].contains(QString("/tips/tips_%1").arg(Platform::clock().now().toMSecsSinceEpoch())));
    EXPECT_EQ(pictureAt(steps[0]).size(), QSize(768, 768));
}

TEST_F(PhotoUploadTest, AFailedUploadAlertsAndChangesNothing)
{
    server.fail(UPLOAD);
    uploadUserPhoto(Qt::red);
    finishRequests();
    // A reply that succeeds but carries an empty object counts as a failure too.
    server.answer(UPLOAD, "{}");
    uploadTipPhoto();
    finishRequests();

    EXPECT_FALSE(fake::dialogs().spinner || PhotoUpload::isUnderWay());
    // Alerts appear a second late, so without this step none would be recorded yet.
    ui.advance(1s);
    EXPECT_THAT(fake::dialogs().alerts, ElementsAre(SLOW_CONNECTION, SLOW_CONNECTION));
    EXPECT_THAT(steps, ElementsAre());
    EXPECT_EQ(server.requests().size(), 2);
}

TEST_F(PhotoUploadTest, AFailedUserUpdateAlertsOnlyWithoutABody)
{
    // Two failures, one alert: the empty body raises it, while "refused" passes without one.
    for (const char* body : {"", "refused"}) {
        server.fail(USER_UPDATE, 500, body);
        uploadUserPhoto(Qt::red);
        finishRequests();
        ui.advance(1s);
    }
    EXPECT_THAT(fake::dialogs().alerts, ElementsAre(Messages::ConnectionError));
    EXPECT_FALSE(steps.contains("updated") || fake::dialogs().spinner);
}

TEST_F(PhotoUploadTest, AnUploadOutlivesItsScreen)
{
    uploadUserPhoto(Qt::green);
    // With its owner gone, neither callback runs, yet the upload goes on to set the user's new
    // image and hide the spinner.
    screen.reset();
    finishRequests();

    EXPECT_THAT(steps, ElementsAre());
    EXPECT_FALSE(fake::dialogs().spinner);
    EXPECT_EQ(pureColorAt(pictureAt(session.user.image), 0, 0), "#00ff00");
}
