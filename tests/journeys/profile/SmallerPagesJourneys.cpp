/*
 * Drives the contact, link, about-me and summary pages through the interface, and checks what
 * leaves the app: addresses handed to the fake device, requests that reach the test backend,
 * alerts and the next screen. The about-me tests read a choice from the opacity of its indicator,
 * 1 for chosen and 0.5 for not, and count the PUT requests to see when the panel saves. Several
 * tests change the account or reopen a page midway, so their steps build on each other and can't
 * be reordered.
 */
#include "screens/profile/SitesWeLikeScreen.h"
#include "support/Journey.h"
#include "support/Pictures.h"

using testing::IsSupersetOf;

namespace {

class SmallerPages : public Journey
{
protected:
    QList<sandbox::Request> saves() { return backend.requests("PUT", "/users/"); }
    // The role is needed because a button can carry the same name as the indicator, as "English"
    // does.
    qreal opacityOf(const char* option)
    {
        return app->find(Target(option).withRole(QAccessible::Indicator))->opacity();
    }
};

TEST_F(SmallerPages, ContactRowsOpenTheirAddresses)
{
    app->skipSignIn();
    app->chooseInMenu("CONTACT US", "contactus");
    for (const char* row :
         {"Press", "Traveler", "Local Friends", "Skype", "Facebook", "Twitter", "Youtube", "Instagram"})
        app->tap(row);

    const Settings& settings = Platform::settings();
    const QString mail = "mailto:" + settings.contactEmail;
    // Eight rows are tapped but seven addresses are expected: the Skype row opens none.
    EXPECT_EQ(fake::device().opened,
              (QStringList{mail, mail, mail, settings.facebook.url, settings.twitter.url,
                           settings.youtube.url, settings.instagram.url}));
}

TEST_F(SmallerPages, TheCandidateRowLeadsOnByRole)
{
    // Opens the contact page afresh each time, as the tap before may have led away from it.
    const auto tapLeadsTo = [this](const char* screen) {
        app->open("contactus");
        app->tapTo("Local Friend candidate", screen);
    };
    tapLeadsTo("login");
    app->signInAs(demo::TRAVELLER);
    tapLeadsTo("becomeFriend");
    app->open("login");
    app->signInAs(demo::PENDING);
    // Staying on the contact page is the expected result here, with the alert to explain it.
    tapLeadsTo("contactus");
    EXPECT_EQ(app->takeAlert(), "Already a Local Friend");
}

TEST_F(SmallerPages, EverySiteOpensAnAddressOfItsOwn)
{
    app->open("siteswelike");
    app->tap("Utilities");
    app->tap("The Solk blog");
    EXPECT_EQ(fake::device().opened, QStringList(Platform::settings().blogUrl));

    // Rows with an icon are headings and start a new count; the others are sites, opened and
    // counted under the last heading. A heading must come first, or `last()` would have no count
    // to raise.
    QList<int> sectionSizes;
    for (const QObject* row : App::screenAs<SitesWeLikeScreen>().rows()->items()) {
        const auto* site = static_cast<const SiteItem*>(row);
        if (site->icon().isEmpty()) {
            site->open();
            ++sectionSizes.last();
        } else {
            sectionSizes.append(0);
        }
    }
    EXPECT_EQ(sectionSizes, (QList{11, 8, 2, 20, 22}));
    fake::device().opened.removeDuplicates();
    // The sections add up to 63 sites, and the blog was already opened by the tap above, which
    // makes 64 openings. With that one repeat removed, 63 remain only if no two sites share an
    // address.
    EXPECT_EQ(fake::device().opened.size(), 63);
}

TEST_F(SmallerPages, TheOwnAboutMePanelSavesAtEachUseAndUploadsAPhoto)
{
    app->signInAs(demo::TRAVELLER);
    // The id alone makes this the user's own panel, as it matches the signed-in account.
    app->open("aboutme", FriendData{QJsonObject{{"id", demo::TRAVELLER.userId}}});
    EXPECT_TRUE(app->has("ABOUT ME"));
    EXPECT_EQ(opacityOf("English"), 1);
    app->tap("Languages");
    app->tap(Target("English").withRole(QAccessible::Button));
    // Choosing a language sends nothing yet; the tap elsewhere on the page does.
    EXPECT_TRUE(saves().isEmpty());
    app->tapAt({250, 800});
    EXPECT_EQ(opacityOf("English"), 0.5);
    ASSERT_EQ(saves().size(), 1);
    EXPECT_EQ(saves()[0].json()["user"].toObject(),
              (QJsonObject{{"name", "Tom Walker"}, {"nationality", user().nacionality}}));

    for (const auto& [logo, social] : {std::pair("facebook", "facebook,"), {"twitter", "facebook,twitter"}}) {
        app->tap(Target(logo).withRole(QAccessible::Button));
        EXPECT_EQ(user().social, social);
    }
    // One save for the languages and one for each logo.
    EXPECT_EQ(saves().size(), 3);

    // Leaving and coming back shows that the choices outlive the screen that made them.
    app->open("discover");
    app->open("aboutme");
    EXPECT_EQ(opacityOf("twitter"), 1);
    EXPECT_EQ(opacityOf("google"), 0.5);
    app->tap("Upload Photo");
    EXPECT_EQ(fake::photoSource().open, "camera");
    fake::photoSource().pick(pictureFile(plainPicture({20, 10}, Qt::red)));
    app->settle();
    EXPECT_TRUE(saves().last().body.contains("remote_photo_url"));
}

TEST_F(SmallerPages, AnotherPersonsPanelOnlyShows)
{
    app->signInAs(demo::TRAVELLER);
    const QJsonArray languages{QJsonObject{{"name", "Spanish"}}};
    app->open("aboutme", FriendData{QJsonObject{{"id", 9}, {"name", "Ana"}, {"languages", languages}}});
    EXPECT_TRUE(app->has("ABOUT Ana"));
    EXPECT_EQ(opacityOf("English"), 0.5);
    EXPECT_EQ(opacityOf("Spanish"), 1);
    EXPECT_FALSE(app->has("Edit") || app->has("Upload Photo"));
    // Neither tap may change a choice or send a request, as the panel is someone else's.
    app->tap("Spanish");
    app->tap("google");
    EXPECT_EQ(opacityOf("google"), 0.5);
    EXPECT_TRUE(saves().isEmpty());
}

TEST_F(SmallerPages, TheSummaryShowsTheLocalFriendOrBlanksWithoutOne)
{
    // Nobody is signed in yet, so the page has only its placeholders to show.
    app->open("myFriendProfile");
    EXPECT_THAT(app->texts(), IsSupersetOf({"From: US$", "loading..."}));

    app->signInAs(demo::FRIEND);
    app->open("myFriendProfile");
    EXPECT_THAT(app->texts(), IsSupersetOf({demo::FRIEND.name, demo::FRIEND.email, "São Paulo",
                                            "From: US$150", demo::FRIEND.phone}));
}

} // namespace
