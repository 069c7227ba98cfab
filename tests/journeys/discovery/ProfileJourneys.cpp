/*
 * Journeys through a Local Friend's profile and what it leads to: contacts, sign-in, checkout,
 * conversation, tips and reviews. Most tests take a record from the sandbox, change a few fields
 * if needed and hand it to openProfile(), then follow the tabs and buttons. Who is signed in and
 * which demo host is shown decide what appears, so signInAs() comes before the profile is opened.
 * Stalled and failing requests check that the screens cope with late or absent answers.
 */
#include "journeys/discovery/Browsing.h"
#include "languages/Messages.h"

namespace {

using testing::ElementsAre;

const QString NOT_YET = "Available when booking is confirmed";
const QString NO_REVIEW = "This friend doesn't have a review, be the first!";

class FriendProfile : public Browsing
{
protected:
    const sandbox::Match reviews{"POST", "/reviews$"};

    // Goes through "discover" first, so that several profiles in one test are each entered from
    // the same screen.
    void openProfile(const Json& record)
    {
        app->open("discover");
        app->open("friend", FriendData{record});
    }

    /// With the contacts that the sandbox would withhold, so that it is the app that is tested.
    Json withContacts(const demo::Account& account)
    {
        return friendRecord(account)
            .with("phone", QJsonValue("555 0199"))
            .with("instagram_link", QJsonValue("https://instagram.example/me"))
            .with("skype", QJsonValue("me.skype"))
            .with("facebook_link", QJsonValue(""))
            .with("linkedin_link", QJsonValue(""));
    }

    // Asks for the tab's role as well, so that the same words elsewhere on the screen cannot be
    // tapped by mistake.
    void selectTab(const char* label) { app->tap(Target(label).withRole(QAccessible::PageTab)); }
};

} // namespace

TEST_F(FriendProfile, EachTabShowsItsPanelAndReviewsChangesTheFooter)
{
    const Json record = friendRecord(demo::FRIEND).with("video_url", QJsonValue("https://video.example/1"));
    openProfile(record);
    EXPECT_TRUE(app->sees("FROM US$ " + record["fees"]["halfday"].text()));
    EXPECT_TRUE(app->sees(record["occupation"].text()));
    // The text belongs to the "ABOUT" tab and must not show through on the first one.
    EXPECT_FALSE(app->sees(record["about"].text()));

    selectTab("ABOUT");
    for (const char* key : {"about", "hobbies", "things_to_offer", "tour_description"})
        EXPECT_TRUE(app->has(record[key].text())) << key;
    app->tap("VIDEO URL");
    EXPECT_THAT(fake::device().opened, ElementsAre("https://video.example/1"));

    selectTab("REVIEWS");
    EXPECT_TRUE(app->sees(record["reviews"].at(0)["remark"].text()));
    EXPECT_FALSE(app->has(NO_REVIEW));
    // The footer offers a review on this tab alone. On the next tab it is "BOOK NOW" again.
    EXPECT_TRUE(app->has("LEAVE REVIEW"));

    selectTab("TIPS AND TRAPS");
    EXPECT_TRUE(app->sees(demo::FRIEND_TIP_NAME));
    EXPECT_TRUE(app->has("BOOK NOW"));
}

TEST_F(FriendProfile, TheTabsShareThePhotosWidthOverlapAndReactOnlyWithinTheirHeight)
{
    openProfile(friendRecord(demo::FRIEND));
    const QRectF photo = app->rectOf(Target("MARINA DUARTE").withRole(QAccessible::Graphic));
    QList<QRectF> tabs;
    for (const QQuickItem* tab : app->findAll(Target::containing("").withRole(QAccessible::PageTab))) {
        tabs << scene::stageRect(tab);
        // A tab's direct parent has to be the tab list, so that assistive tools see the four as
        // one group.
        EXPECT_EQ(scene::accessibleRole(tab->parentItem()), QAccessible::PageTabList);
    }
    ASSERT_EQ(tabs.size(), 4);
    EXPECT_EQ(tabs.first().left(), photo.left());
    // With the overlaps of 14 checked below, four tabs span the photo exactly when each is a
    // quarter of its width plus 42 wide.
    EXPECT_EQ(tabs.last().right(), photo.right());
    for (qsizetype i = 0; i < tabs.size(); ++i) {
        EXPECT_EQ(tabs[i].size(), tabs.first().size()) << i;
        EXPECT_EQ(tabs[i].height(), 30) << i;
        if (i > 0) {
            EXPECT_EQ(tabs[i - 1].right() - tabs[i].left(), 14) << i;
        }
    }

    const Target about = Target("ABOUT").withRole(QAccessible::PageTab);
    const QRectF face = app->rectOf(about);
    // One unit below the tab's lower edge must do nothing, and one unit above it must select the
    // tab.
    app->tapAt({face.center().x(), face.bottom() + 1});
    EXPECT_EQ(app->find(about)->property("selected"), false)
        << "the touch area reaches no lower than the tab";
    app->tapAt({face.center().x(), face.bottom() - 1});
    EXPECT_EQ(app->find(about)->property("selected"), true);
}

TEST_F(FriendProfile, PhoneAndLinksFollowTheStateOfTheBooking)
{
    app->signInAs(demo::TRAVELLER);
    openProfile(withContacts(demo::PAID_HOST));
    EXPECT_TRUE(app->sees("555 0199"));
    // Both links are empty in this record, but Facebook keeps its button while LinkedIn has none.
    EXPECT_TRUE(app->has("Facebook"));
    EXPECT_FALSE(app->has("LinkedIn"));
    app->tap("Skype");
    EXPECT_EQ(app->takeAlert(), "User Skype: me.skype");
    app->tap("Instagram");

    openProfile(withContacts(demo::UNFINISHED_HOST));
    EXPECT_TRUE(app->sees(NOT_YET));
    EXPECT_FALSE(app->sees("555 0199"));
    // The buttons are there before the booking is confirmed, but a tap gives the notice instead of
    // the contact.
    for (const char* network : {"Skype", "Instagram"}) {
        app->tap(network);
        EXPECT_EQ(app->takeAlert(), NOT_YET);
    }
    // Still the single link from the paid booking, so the tap on "Instagram" just above opened
    // nothing.
    EXPECT_THAT(fake::device().opened, ElementsAre("https://instagram.example/me"));

    openProfile(withContacts(demo::FRIEND));
    EXPECT_FALSE(app->has("PHONE") || app->has("Skype")) << "new and cancelled bookings open nothing";

    // From here on the user is a visitor. The host is the paid one from the start of the test, so
    // the missing contacts are due to the sign-out.
    app->open("login");
    openProfile(withContacts(demo::PAID_HOST));
    EXPECT_FALSE(app->has("PHONE") || app->has("Skype")) << "a visitor sees none of it";
}

TEST_F(FriendProfile, AVisitorIsLedToSignInAndOnlyABookingIsTakenUpAfterwards)
{
    const Json record = friendRecord(demo::NEWCOMER);
    openProfile(record);
    selectTab("TIPS AND TRAPS");
    EXPECT_TRUE(app->sees("No tips yet"));
    selectTab("REVIEWS");
    app->tapTo(NO_REVIEW, "login");
    // The way to sign-in from a review comes without an alert, unlike those from a message or a
    // booking.
    EXPECT_EQ(app->takeAlert(), "");

    openProfile(record);
    app->tapTo("Message", "login");
    EXPECT_EQ(app->takeAlert(), Messages::NOT_LOGGED_IN);
    // A message leaves nothing to be taken up after the sign-in. Only "BOOK NOW" below does.
    EXPECT_FALSE(user().nextBooking);

    // Losing the tips costs the profile its tabs, but booking must still work from there to the
    // checkout.
    backend.fail({"GET", "/tips$"});
    openProfile(record);
    EXPECT_FALSE(app->has("PROFILE")) << "no tabs without the tips";
    app->tapTo("BOOK NOW", "login");
    EXPECT_EQ(app->takeAlert(), Messages::NOT_LOGGED_IN);
    app->signInByEmail(demo::TRAVELLER.email);
    app->arriveAt("checkout");
    EXPECT_TRUE(app->sees(demo::NEWCOMER.name));
}

TEST_F(FriendProfile, ASignedInUserGoesStraightToTheCheckoutTheConversationAndATip)
{
    app->signInAs(demo::TRAVELLER);
    openProfile(friendRecord(demo::FRIEND));
    app->tapTo("BOOK NOW", "checkout");
    EXPECT_TRUE(app->sees(demo::FRIEND.name));
    app->backTo("friend");

    app->tapTo("Message", "messages");
    EXPECT_EQ(count({"POST", "/messages$"}), 0) << "they have a conversation already";
    app->backTo("friend");

    selectTab("TIPS AND TRAPS");
    app->tapTo(demo::FRIEND_TIP_NAME, "tiptrap");
    // Case is ignored because the tip's screen may show the name in other letters than the profile
    // does.
    EXPECT_FALSE(app->texts().filter(demo::FRIEND_TIP_NAME, Qt::CaseInsensitive).isEmpty());
    app->backTo("friend");
    EXPECT_TRUE(app->sees("MARINA DUARTE"));
}

TEST_F(FriendProfile, AReviewReachesTheServerWithItsStarsAndTextAfterAFailure)
{
    app->signInAs(demo::TRAVELLER);
    openProfile(friendRecord(demo::NEWCOMER));
    selectTab("REVIEWS");
    app->tapTo("LEAVE REVIEW", "review");
    EXPECT_TRUE(app->has("1 of 5 stars"));
    EXPECT_TRUE(app->sees(Platform::clock().now().toLocalTime().toString("dd/MM/yyyy")));
    app->tap("Star 4");
    app->type("Enter a review", "Ótimo & fun");

    // One failure, then success. The first tap stays on the review, and the second sends the same
    // stars and text without their being entered again.
    backend.fail({"POST", "/reviews$", 1});
    app->tapTo("RATE ME", "review");
    EXPECT_FALSE(app->spinner());
    app->tapTo("RATE ME", "ratesu");
    EXPECT_TRUE(app->sees("Rating completed with success. Thank you!"));
    const QList<Json> stored = friendRecord(demo::NEWCOMER)["reviews"].list();
    ASSERT_EQ(stored.size(), 1);
    // Stars are stored counting from zero, so "Star 4" arrives as 3.
    EXPECT_EQ(stored[0]["rating"].integer(), 3);
    // The accent and the "&" must reach the server unchanged.
    EXPECT_EQ(stored[0]["remark"].text(), "Ótimo & fun");

    app->tapTo("Back", "friend");
    EXPECT_TRUE(app->sees("CAIO FERRAZ"));
    // The way back passes through the thanks and the review screen, which has been emptied: one
    // star and no text, so the sent review cannot be mistaken for a draft.
    app->backTo("ratesu");
    app->backTo("review");
    EXPECT_TRUE(app->has("1 of 5 stars"));
    EXPECT_EQ(app->textOf("Enter a review"), "");
    app->backTo("friend");
}

TEST_F(FriendProfile, AReviewIsSentOnceAndRepliesAfterLeavingLeadNowhere)
{
    app->signInAs(demo::TRAVELLER);
    // Both answers are held until the user is on "discover", so they reach screens that have been
    // left.
    backend.stall({"GET", "/tips$"});
    backend.stall(reviews);
    const Json record = friendRecord(demo::FRIEND);
    openProfile(record);
    app->open("review", FriendData{record});
    NativeDialogs::holdBlock(SpinnerBlock::CITY_PAGING);
    app->tap("RATE ME");
    // The second tap comes while the first request is still open and must not send another review.
    app->tap("RATE ME");
    app->open("discover");

    backend.release();
    app->advance(1s);
    EXPECT_EQ(app->screen(), "discover");
    EXPECT_EQ(count(reviews), 1);
    EXPECT_FALSE(app->spinner());
}

TEST_F(FriendProfile, ScreensWithoutTheirDataAskForNothing)
{
    app->signInAs(demo::TRAVELLER);
    // The sign-in makes requests of its own. They are cleared so that the check at the end counts
    // just those of the screens.
    backend.clearRequests();
    for (const char* id : {"friend", "review"}) {
        // A registration fee is data of the wrong kind for both screens. They stay empty rather
        // than show a half-filled page.
        app->open(id, RegistrationFee());
        EXPECT_THAT(app->texts(), testing::IsEmpty()) << id;
    }
    app->open("city");
    EXPECT_THAT(backend.requests(), testing::IsEmpty());
}
