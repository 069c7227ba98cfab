/*
 * Loads small QML scenes of photo views and checks which pictures they fetch and which colours
 * reach the screen. `show` puts pictures on the server and wraps the given items in a root item;
 * the test then lets time and requests pass, and reads the result through `fetched`, `picture` and
 * `colorAt`. Scenes are laid out in units, whereas grabbed pixels and picture sizes count double.
 */
#include "kit/pictures/ImageCacheLoader.h"
#include "support/ComponentFixture.h"

using testing::UnorderedElementsAre;

namespace {

class PicturesTest : public ComponentFixture
{
protected:
    /// Two pixels to the unit.
    PicturesTest() : ComponentFixture({1000, 2000}) {}

    /// The items can use `host`, under which "red", "blue" and "halves" are pictures.
    void show(const QString& items)
    {
        serve("red", plainPicture({60, 60}, Qt::red));
        serve("blue", plainPicture({60, 60}, Qt::blue));
        serve("halves", twoColorPicture({600, 600}, Qt::black, Qt::white));
        load("import Solk.Components; Item { id: root; property string host; property int taps;" + items +
                 "}",
             {{"host", server.url() + "/"}});
    }

    [[nodiscard]] QStringList fetched() const
    {
        QStringList paths;
        // Drops the leading slash, so that paths compare directly with the names used in `show`.
        for (const sandbox::Request& request : server.requests())
            paths << request.path.mid(1);
        return paths;
    }

    QImage picture(const QString& id) { return evaluate(id + ".pic.source").value<QImage>(); }
    // Converts units to pixels: {450, 220} reads the pixel at 900, 440.
    QColor colorAt(QPoint unit) { return ui.grab().pixelColor(unit * 2); }
};

} // namespace

TEST_F(PicturesTest, APictureLoadsOnlyWithinHalfAScreenAndOnTheSecond)
{
    // The window is 1000 units high, so half a screen reaches from -500 to 1500. It is the item's
    // `y` that counts: -400 and 1490 lie inside, -600 and 1510 outside.
    show(R"(PhotoContainer { y: -600; url: root.host + "above" }
            PhotoContainer { y: -400; url: root.host + "near-above" }
            PhotoContainer { id: card; url: root.host + "replaced" }
            PhotoContainer { y: 1490; url: root.host + "near-below" }
            PhotoContainer { id: far; y: 1510; url: root.host + "below" })");
    // Changed before the second is over, so the address "replaced" is never fetched.
    evaluate("card.url = host + 'red'");
    ui.advance(999ms);
    finishRequests();
    EXPECT_THAT(fetched(), UnorderedElementsAre());
    EXPECT_TRUE(picture("card").isNull());
    ui.advance(1ms);
    finishRequests();
    EXPECT_THAT(fetched(), UnorderedElementsAre("near-above", "red", "near-below"));
    EXPECT_EQ(picture("card").size(), QSize(920, 460));
    EXPECT_EQ(colorAt({450, 220}), Qt::red);

    server.clearRequests();
    // Moving an item into range is enough to load it; the pictures already there are not fetched
    // again.
    evaluate("far.y = 900");
    loadPictures();
    EXPECT_THAT(fetched(), UnorderedElementsAre("below"));
}

TEST_F(PicturesTest, AFailureShowsTheDefaultPictureAndNoAddressThePlaceholder)
{
    show(R"(PhotoContainer { id: missing; url: root.host + "missing" }
            PhotoContainer { id: blank; url: "" }
            PhotoContainer { id: none; url: null }
            PhotoContainer { id: unset })");
    loadPictures();
    EXPECT_FALSE(picture("missing").isNull());
    // An empty address ends in the same default picture as a failed load, while null and unset
    // leave no picture at all.
    EXPECT_EQ(picture("blank"), picture("missing"));
    EXPECT_TRUE(picture("none").isNull());
    EXPECT_TRUE(picture("unset").isNull());
}

TEST_F(PicturesTest, ASlowPictureHarmsNeitherItsSuccessorNorAViewThatHasGone)
{
    show(R"(PhotoContainer { id: card; url: root.host + "slow" }
            When { id: other; condition: true; UserPhoto { y: 300; url: root.host + "slow" } })");
    server.stall({"GET", "slow"});
    loadPictures();
    // Both views wait for the stalled picture when one moves on to another address and the other
    // is taken away. The late reply must then neither replace the blue picture nor reach the
    // removed view.
    evaluate("card.url = host + 'blue'; other.condition = false");
    finishRequests();
    server.release();
    finishRequests();
    EXPECT_EQ(colorAt({100, 100}), Qt::blue);
}

TEST_F(PicturesTest, ATapTriggersUnlessItIsDisabledOrOnAButtonAboveIt)
{
    show(R"(PhotoContainer {
        id: card
        accessibleName: "Lisboa"
        onTriggered: ++root.taps
        Label { text: "Portugal" }
        Button { x: 300; y: 150; text: "Edit" }
    })");
    for (const char* name : {"Lisboa", "Portugal", "Edit"})
        ui.tap(name);
    evaluate("card.isEnabled = false");
    ui.tap("Lisboa");
    // The card and the label on it count one tap each. The button keeps its own, and the disabled
    // card ignores the last.
    EXPECT_EQ(evaluate("taps"), 2);
}

TEST_F(PicturesTest, CardsFrameTheirPhotoOverOneBlurredCityPicture)
{
    // 980 by 600 pixels are exactly a card of 490 by 300 units, so black meets white at unit 245.
    session.user.cityManager.currentCityPicture = twoColorPicture({980, 600}, Qt::black, Qt::white);
    show(R"(UserPhoto { id: first; width: 490; height: 300; url: root.host + "red" }
            UserPhoto { id: second; y: 300; width: 490; height: 300; url: root.host + "blue" }
            UserPhoto { id: header; y: 600; url: root.host + "red" })");
    loadPictures();
    // A smaller header shows the top left of the picture at the card's scale: the halves still meet at 245.
    EXPECT_LT(colorAt({234, 620}).red(), 40);
    EXPECT_GT(colorAt({256, 620}).red(), 215);

    // Equal cache keys show that both cards share one blurred image instead of holding a copy
    // each.
    EXPECT_EQ(picture("first").cacheKey(), picture("second").cacheKey());
    EXPECT_NEAR(colorAt({245, 20}).red(), 128, 30);
    EXPECT_EQ(colorAt({19, 50}), Qt::black);
    EXPECT_EQ(colorAt({20, 50}), QColor(0x00676E));
    EXPECT_EQ(colorAt({30, 60}), Qt::red);
    // The second card starts at 300, so this is 239, 269 within it. Ten units further on, the
    // frame still shows.
    EXPECT_EQ(colorAt({239, 569}), Qt::blue);
    EXPECT_EQ(colorAt({249, 579}), QColor(0x00676E));
}

TEST_F(PicturesTest, TheOwnProfileBlursItsPhotoAndFollowsANewOne)
{
    show(R"(UserPhoto { id: header; profileMode: true; url: root.host + "halves" })");
    loadPictures();
    // The photo itself serves as the background here: its blurred seam gives a middle grey at 230,
    // half the width, while the sharp photo on top is already pure white at 232.
    EXPECT_NEAR(colorAt({230, 20}).red(), 128, 20);
    EXPECT_EQ(colorAt({150, 60}), QColor(0x00676E));
    EXPECT_EQ(colorAt({232, 100}), Qt::white);

    evaluate("header.url = host + 'blue'");
    // No `loadPictures` this time: the new address is fetched without waiting for the clock.
    finishRequests();
    EXPECT_EQ(colorAt({230, 20}), Qt::blue);
    EXPECT_EQ(colorAt({232, 100}), Qt::blue);
}
