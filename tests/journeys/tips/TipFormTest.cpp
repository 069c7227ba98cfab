/*
 * Fills in, saves and repairs tips as a signed-in local friend, and checks them both in the
 * request that was sent and in what the backend has stored. Besides the typing, the form depends
 * on three slow answers: the position, the address lookup and the photo upload. Most tests hold or
 * fail one of these and then save or edit too early. Faults with a count of 1 strike once, so the
 * same action can be repeated with success in the same test.
 */
#include "TipsJourney.h"

#include "languages/Messages.h"
#include "screens/tips/TipFormScreen.h"
#include "support/Pictures.h"

using testing::IsEmpty;
using testing::SizeIs;

namespace {

class TipForm : public TipsJourney
{
protected:
    static inline const sandbox::Match CREATION{"POST", "/friends/101/tips$"};
    static inline const sandbox::Match UPDATE{"POST", "/tips/\\d+/update$"};
    static inline const sandbox::Match UPLOAD{"POST", "/upload/api$"};

    // Friend 101, whose number is in the path of `CREATION`, is signed in before each test.
    TipForm() { app->signInAs(demo::FRIEND); }

    [[nodiscard]] static TipFormScreen& form() { return App::screenAs<TipFormScreen>(); }

    /// Taps that point of the map.
    void tapMap(QPointF point) { app->tapAt(scene::stageRect(app->reveal("Map")).topLeft() + point); }

    // Goes all the way from the menu to the upload. After settling, the upload has ended unless a
    // test has stalled it.
    void addPhoto()
    {
        app->tap("Take a picture");
        app->tap("Select From Camera Roll");
        fake::photoSource().pick(pictureFile(plainPicture({40, 30}, Qt::red)));
        app->settle();
    }

    // Without a matching request the index is -1, for which `value` gives a default one. That,
    // like a body that is no JSON, ends as an empty `Json` and not as a crash.
    [[nodiscard]] Json lastBody(const sandbox::Match& match) const
    {
        return Json::parse(sent(match).value(sent(match).size() - 1).body).value_or(Json());
    }
};

} // namespace

TEST_F(TipForm, ALocalFriendPlacesATipWithAPhotoFindsItOnTheMapAndEditsIt)
{
    app->chooseInMenu("TIPS & TRAPS", "tipstraps");
    app->tapTo("CREATE NEW TIP", "createtriptrap");
    const QString firstAddress = app->textOf("Enter place address");
    // The tap below is at height 180 of the map on the screen, which is height 120 of its
    // viewport. Both mean the same place.
    const QPointF place = map().viewport().toWorld({400, 120});
    tapMap({400, 180});
    EXPECT_LT(QLineF(marker().position(), place).length(), 4);
    const QString address = app->textOf("Enter place address");
    EXPECT_NE(address, firstAddress);

    addPhoto();
    EXPECT_TRUE(app->has("Photo"));
    app->tap(Target::containing("Category").withRole(QAccessible::ComboBox));
    app->tap("Photography & Views");
    EXPECT_EQ(marker().picture().fileName(), "marker_13.png");
    app->type("Enter place name", "Rooftop");
    app->type("description", "Go at sunset");
    app->tapTo("SAVE", "tipstraps");

    const TipTrapVO created(storedTips().last());
    // The place has been turned into latitude and longitude and back, so a distance below 4 is
    // accepted.
    EXPECT_LT(QLineF(mercator::toWorld(created.latitude, created.longitude), place).length(), 4);
    EXPECT_EQ(created.category, 13);
    EXPECT_EQ(created.address, address);
    EXPECT_FALSE(created.smallPicture().isEmpty());
    app->tapTo("Rooftop", "tiptrap");
    EXPECT_EQ(app->textOf("description"), "Go at sunset");

    app->tapTo(demo::FRIEND.name, "myprofile");
    app->tap("TIPS/TRAPS");
    app->tapTo("Rooftop", "edittriptrap");
    EXPECT_TRUE(app->sees("Photography&Views"));
    app->type("Enter place name", "Rooftop bar");
    app->tapTo("SAVE", "myprofile");
    // An update carries the `tip` member only with a new photo. Here just the name has changed, so
    // it must be missing.
    EXPECT_TRUE(lastBody(UPDATE)["tip"].isNull());

    const TipTrapVO edited(storedTips().last());
    EXPECT_EQ(edited.name, "Rooftop bar");
    // What was not touched must come through the edit exactly as it was, not rounded or looked up
    // again.
    EXPECT_EQ(edited.latitude, created.latitude);
    EXPECT_EQ(edited.address, created.address);
    EXPECT_EQ(edited.imageObj, created.imageObj);
}

// With a position the map starts there. When the device stays silent there is no place yet, so
// SAVE must send nothing, and after five seconds the form settles for a fixed place.
TEST_F(TipForm, BeforeAnyMapItStartsWhereTheMapWould)
{
    app->open("createtriptrap");
    expectMapAt(demo::LATITUDE, demo::LONGITUDE);

    app->backTo("discover");
    fake::positioning().mode = FakePositioning::Mode::Silent;
    app->open("createtriptrap");
    app->tap("SAVE");
    EXPECT_THAT(sent(CREATION), IsEmpty());
    app->advance(5s);
    expectMapAt(-34.583075, -58.424062);
}

TEST_F(TipForm, OnlyTheLatestLookupFillsTheAddress)
{
    // Holds the first lookup only. The second, started by the tap on the map, fails at once and
    // frees the field for typing.
    backend.stall({GEOCODING.method, GEOCODING.path, 1});
    app->open("createtriptrap");
    EXPECT_EQ(app->textOf("Enter place address"), "Loading...");
    EXPECT_FALSE(app->find("Enter place address")->isEnabled());

    backend.fail({GEOCODING.method, GEOCODING.path, 1});
    tapMap({100, 150});
    EXPECT_EQ(app->textOf("Enter place address"), "");
    app->type("Enter place address", "By the fountain");
    // The answer to the first lookup arrives last. It belongs to a place that has been left and
    // must not replace what was typed.
    backend.release();
    app->settle();
    EXPECT_EQ(app->textOf("Enter place address"), "By the fountain");
}

TEST_F(TipForm, AHastySaveGoesOutOnceWithoutThePlaceholderAndMayBeRepeatedAfterAFailure)
{
    // With no limit, so the address still reads "Loading..." when the form is saved. That text
    // must not be sent as an address.
    backend.stall(GEOCODING);
    backend.fail({CREATION.method, CREATION.path, 1});
    app->open("createtriptrap");
    app->type("Enter place name", "Kiosk");
    // Two calls in a row, with no time for an answer between them: the second must see that the
    // first is under way.
    form().save();
    form().save();
    app->settle();
    ASSERT_THAT(sent(CREATION), SizeIs(1));
    const Json tip = lastBody(CREATION)["tip"];
    EXPECT_EQ(tip["address"].value(), QJsonValue(""));
    // The category of a form in which none was chosen.
    EXPECT_EQ(tip["tip_category_id"].text(), "2");
    EXPECT_TRUE(tip["image"].value().isNull());

    app->tapTo("SAVE", "discover");
    EXPECT_EQ(storedTips().last()["name"].text(), "Kiosk");
}

TEST_F(TipForm, OnlyAFinishedUploadReplacesThePhoto)
{
    const TipTrapVO tip(storedTips().first());
    app->open("edittriptrap", tip);
    // The upload is answered, but without an address for the picture. This must count as a failure
    // and leave the old photo in place.
    backend.answer({UPLOAD.method, UPLOAD.path, 1}, "{}");
    addPhoto();
    EXPECT_EQ(app->takeAlert(), "Ups! Slow connection. Please, try again.");
    EXPECT_EQ(app->find("Photo")->property("url"), tip.smallPicture());

    backend.stall(UPLOAD);
    addPhoto();
    // Saving during the upload is refused and not put off: even after the upload has ended, no
    // update has gone out.
    form().save();
    backend.release();
    app->settle();
    EXPECT_THAT(sent(UPDATE), IsEmpty());

    const QString uploaded = app->find("Photo")->property("url").toString();
    EXPECT_TRUE(uploaded.contains("/tips_"));
    app->tapTo("SAVE", "discover");
    EXPECT_EQ(lastBody(UPDATE)["tip"]["remote_image_url"].text(), uploaded);
}

TEST_F(TipForm, AFailedUpdateKeepsTheEdits)
{
    app->open("edittriptrap", TipTrapVO(storedTips().first()));
    app->type("description", "Closed on Mondays");
    backend.fail({UPDATE.method, UPDATE.path, 1});
    app->tap("SAVE");
    EXPECT_EQ(app->takeAlert(), Messages::ConnectionError);
    // Nothing is typed again, so the stored text shows that the form kept it through the failure.
    app->tapTo("SAVE", "discover");
    EXPECT_EQ(storedTips().first()["description"].text(), "Closed on Mondays");
}

TEST_F(TipForm, ATipWithoutAPlaceOrAKnownCategoryCanBeRepaired)
{
    app->open("edittriptrap",
              TipTrapVO(storedTips().first().with("latitude", {}).with("tip_category_id", QJsonValue(99))));
    EXPECT_EQ(markerCount(), 0);
    tapMap({250, 160});
    ASSERT_EQ(markerCount(), 1);
    EXPECT_EQ(marker().picture().fileName(), "marker_0.png");
    app->tapTo("SAVE", "discover");
    // The unknown 99 is replaced by the form's default on saving, although the marker was still
    // drawn with the picture for no known category.
    EXPECT_EQ(lastBody(UPDATE)["tip_category_id"].text(), "2");
    EXPECT_NEAR(storedTips().first()["latitude"].number(), demo::LATITUDE, 1e-4);
}
