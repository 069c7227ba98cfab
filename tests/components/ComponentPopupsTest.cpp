/*
 * Tests the popups that choose a photo and that show or edit a profile text. The fixture loads the
 * QML that displays them, and the tests open a popup through its C++ entry point, act on it
 * through `ui` and check what reaches the callback. A fake photo source stands in for camera and
 * library, and the `screen` object passed at opening decides how long the callback may be called.
 */
#include "components/GetPictureOptionPopup.h"
#include "components/popupManager.h"
#include "model/Session.h"
#include "support/Pictures.h"
#include "support/QmlFixture.h"

using testing::ElementsAre;

class ComponentPopupsTest : public QmlFixture
{
protected:
    ComponentPopupsTest() { load("import Solk.Components; ComponentPopups {}"); }

    // Records the size of each delivered photo, which is enough to count them and to tell a scaled
    // one from an unscaled one.
    void openPhotoOptions(int pictureSize = 0)
    {
        GetPictureOptionPopup::open(
            screen.get(), [this](const QImage& photo) { photos << photo.size(); }, pictureSize);
    }

    // May be called when nobody waits for a photo, which is how the tests check that a late one is
    // dropped. Settling lets a delivery finish before the caller looks at `photos`.
    void pick()
    {
        fake::photoSource().pick(pictureFile(plainPicture({40, 30}, Qt::red)));
        ui.settle();
    }

    Session session;
    std::unique_ptr<QObject> screen = std::make_unique<QObject>();
    QList<QSize> photos;
};

TEST_F(ComponentPopupsTest, EachSourceClosesTheChoiceAndDeliversOnePhoto)
{
    openPhotoOptions();
    EXPECT_THAT(ui.texts(), ElementsAre("Take Photo", "Select From Camera Roll", "Cancel"));
    ui.tap("Take Photo");
    // The choice must be gone as soon as a source is tapped, before a photo has come.
    EXPECT_THAT(ui.texts(), ElementsAre());
    EXPECT_EQ(fake::photoSource().open, "camera");
    pick();

    openPhotoOptions(20);
    ui.tap("Select From Camera Roll");
    EXPECT_EQ(fake::photoSource().open, "library");
    pick();
    // A second pick for the same request must add nothing, so three picks leave two photos. The
    // first keeps its 40 by 30, as the size was 0, and the second is made 20 by 20.
    pick();
    EXPECT_THAT(photos, ElementsAre(QSize(40, 30), QSize(20, 20)));
}

TEST_F(ComponentPopupsTest, NoPhotoArrivesAfterAnyWayOut)
{
    // The ways out run in this order on one fixture. The one that replaces `screen` leaves a new
    // object for the next round, while the last leaves it null and so has to stay last.
    const std::function<void()> waysOut[] = {[this] { ui.tap("Cancel"); }, [this] { ui.key(Qt::Key_Back); },
                                             [this] { screen = std::make_unique<QObject>(); },
                                             [this] {
                                                 ui.tap("Take Photo");
                                                 fake::photoSource().cancel();
                                             },
                                             [this] {
                                                 ui.tap("Take Photo");
                                                 screen.reset();
                                             }};
    for (const auto& leave : waysOut) {
        openPhotoOptions();
        EXPECT_TRUE(ui.has("Cancel"));
        leave();
        // Offers a photo after the popup was left; it must neither arrive nor bring a popup back.
        pick();
        EXPECT_THAT(ui.texts(), ElementsAre());
    }
    // Checked once after the loop, this covers all the ways out together.
    EXPECT_THAT(photos, ElementsAre());
}

TEST_F(ComponentPopupsTest, AProfileTextIsReadOrEditedAndSaved)
{
    // Without a callback the text can just be read, so there is no Save button.
    popupManager::open(screen.get(), "About me", "Old");
    EXPECT_TRUE(ui.sees("Old") && !ui.has("Save"));
    ui.tap("Close");

    QStringList saved;
    // The callback holds `saved` by reference, so the list must live until the popup has closed.
    popupManager::open(screen.get(), "About me", "Old", [&](const QString& text) { saved << text; });
    ui.type("About me", "New");
    ui.tap("Save");
    EXPECT_THAT(saved, ElementsAre("New"));
    EXPECT_THAT(ui.texts(), ElementsAre());
}
