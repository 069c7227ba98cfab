/*
 * Edits a profile through the app and checks what is sent, what the server then holds and what
 * shows after a new sign-in. A save can take two requests, one for the user and, for a Local
 * Friend, one for the friend record, so tests hold or fail either of them to see what becomes of
 * the edits. The saving tests run once for each of three ways out of the editor. Others cover
 * updates that overlap with a photo or an opened conversation, texts too long to show whole, and
 * photos that need turning.
 */
#include "kit/ShownText.h"
#include "languages/Messages.h"
#include "model/PhotoAddresses.h"
#include "screens/base/BaseScreen.h"
#include "support/HugeTexts.h"
#include "support/Journey.h"
#include "support/Pictures.h"

#include <QFile>

using testing::Contains;
using testing::Each;
using testing::IsSupersetOf;
using testing::Le;

namespace {

const sandbox::Match USER_UPDATE{"PUT", "/users/"};
const sandbox::Match FRIEND_UPDATE{"PUT", "/friends/"};

using Texts = QList<std::pair<QString, QString>>;

class MyProfile : public Journey
{
protected:
    void visitAs(const demo::Account& account)
    {
        app->signInAs(account);
        app->chooseInMenu("MY PROFILE", "myprofile");
    }
    // Leaves the change unsaved in the open editor; the caller decides how it gets saved or lost.
    void editAs(const demo::Account& account, const QString& input, const QString& text)
    {
        visitAs(account);
        app->tap("EDIT");
        app->type(inputNamed(input), text);
    }
    void fillIn(const Texts& texts)
    {
        for (const auto& [input, text] : texts)
            app->type(inputNamed(input), text);
    }
    void expectInputs(const Texts& texts)
    {
        for (const auto& [input, text] : texts)
            EXPECT_EQ(app->textOf(inputNamed(input)), text);
    }
    void openTab(const char* label) { app->tap(Target(label).withRole(QAccessible::PageTab)); }
    qsizetype count(const sandbox::Match& match) { return backend.requests(match.method, match.path).size(); }

    // The role keeps a caption or a button with the same name from being taken for the input.
    static Target inputNamed(const QString& name) { return Target(name).withRole(QAccessible::EditableText); }
};

class SavingMyProfile : public MyProfile, public testing::WithParamInterface<std::string>
{
protected:
    // The footer's button saves and stays on the profile. The other two save by leaving, which is
    // why tests ask for "Footer" where the current screen matters.
    void leaveTheEditor()
    {
        if (GetParam() == "Footer")
            app->tap("SAVE");
        else if (GetParam() == "Back")
            app->backTo("discover");
        else
            app->chooseInMenu("ABOUT US", "aboutus");
    }

    // Accents, quotes, tags, an ampersand and three other scripts have to survive the way to the
    // server and back unchanged.
    const Texts personal{{"FIRST NAME", "Zoë"},
                         {"LAST NAME", "O'Neil \"<b>李</b>\""},
                         {"PHONE", "+1 555 0199"},
                         {"OCCUPATION", "Пекарь & co"},
                         {"NATIONALITY", "Ελληνική"}};
};

INSTANTIATE_TEST_SUITE_P(By, SavingMyProfile, testing::Values("Footer", "Back", "SideMenu"),
                         [](const auto& info) { return info.param; });

TEST_F(MyProfile, TheTabsFillTheRowUnderThePhoto)
{
    for (const demo::Account& account : {demo::TRAVELLER, demo::FRIEND}) {
        restart();
        visitAs(account);
        const QRectF photo = app->rectOf("Profile photo");
        // An empty part is contained in any label, so this finds the tabs whatever they are
        // called. A Local Friend has four, a traveller one, and in both cases the row must span
        // the photo from edge to edge.
        const QList<QQuickItem*> tabs = app->findAll(Target::containing("").withRole(QAccessible::PageTab));
        ASSERT_EQ(tabs.size(), account.friendId > 0 ? 4 : 1) << account.email;
        const QRectF first = scene::stageRect(tabs.first());
        EXPECT_EQ(first.left(), photo.left()) << account.email;
        EXPECT_EQ(scene::stageRect(tabs.last()).right(), photo.right()) << account.email;
        EXPECT_EQ(first.height(), 30) << account.email;
    }
}

TEST_P(SavingMyProfile, ATravellerFindsEverythingAfterSigningInAgain)
{
    visitAs(demo::SOCIAL);
    EXPECT_FALSE(app->has("REVIEWS"));
    app->tap("EDIT");
    fillIn(personal);
    app->tap("Turkish");
    app->tap("Kids");
    leaveTheEditor();
    EXPECT_EQ(count(USER_UPDATE), 1);
    // A traveller has no friend record, so saving must neither update one nor load tips.
    EXPECT_EQ(count(FRIEND_UPDATE) + count({"GET", "/tips$"}), 0);
    // After the other two ways out another screen is showing, where the language cannot be seen.
    EXPECT_EQ(app->sees("Turkish"), GetParam() == "Footer");

    restart();
    visitAs(demo::SOCIAL);
    expectInputs(personal);
    EXPECT_TRUE(app->sees("Turkish") && app->sees("Kids"));
    EXPECT_FALSE(app->sees("% completed"));
}

TEST_P(SavingMyProfile, ALocalFriendFindsEverythingAfterSigningInAgain)
{
    const Texts links{{"Instagram", "i.example/z"},
                      {"Skype", "zoe.s"},
                      {"Facebook", "f.example/z"},
                      {"Linkedin", "l.example/z"}};
    const Texts about{{"ABOUT", "I <3 it"},
                      {"HOBBIES", "Chess"},
                      {"EXTRAS THINGS I CAN OFFER", "A car"},
                      {"LOCAL EXPERIENCE", "Born here"},
                      {"VIDEO URL", "v.example/z"}};
    visitAs(demo::FRIEND);
    EXPECT_TRUE(app->sees("São Paulo"));
    app->tap("EDIT PROFILE");
    fillIn(personal + links);
    app->tap(Target::containing("City").withRole(QAccessible::ComboBox));
    app->tap("Lisboa");
    // A tap toggles: Portuguese was spoken and goes, Bengali is added, and English, left alone,
    // must stay.
    app->tap("Portuguese");
    app->tap("Bengali");
    openTab("ABOUT");
    fillIn(about);
    leaveTheEditor();
    EXPECT_EQ(count(USER_UPDATE), 1);
    EXPECT_EQ(count(FRIEND_UPDATE), 1);
    EXPECT_EQ(user().name, "Zoë"); // The author's name on the own tips.

    // The first round reads what the running app kept after the save, the second what the server
    // gives to a fresh sign-in. Passing through another screen makes the profile show itself again
    // in both.
    for (const bool afterNewSignIn : {false, true}) {
        if (afterNewSignIn) {
            restart();
            app->signInAs(demo::FRIEND);
        }
        app->open("contactus");
        app->open("myprofile");
        expectInputs(personal + links);
        EXPECT_TRUE(app->sees("Lisboa") && app->sees("Bengali") && app->sees("English"));
        EXPECT_FALSE(app->sees("Portuguese"));
        openTab("ABOUT");
        EXPECT_THAT(app->texts(), IsSupersetOf({"I <3 it", "Chess", "A car", "Born here"}));
        app->tap("EDIT");
        expectInputs(about);
    }
}

TEST_P(SavingMyProfile, ANewAddressIsRememberedAndFollowedByANewSignIn)
{
    // Taken by value, because the address is replaced below to sign in with the new one.
    for (demo::Account account : {demo::TRAVELLER, demo::FRIEND}) {
        const QByteArray address = QByteArray("new.") + account.email;
        editAs(account, "EMAIL", address);
        // Holds the update until the editor has been left, so the new address takes effect on
        // whatever screen shows by then and must lead to the login from there.
        backend.stall(USER_UPDATE);
        leaveTheEditor();
        backend.clearFaults();
        backend.release();
        app->settle();
        app->arriveAt("login");
        EXPECT_EQ(app->takeAlert(), Messages::NOT_LOGGED_IN);
        EXPECT_FALSE(user().isSignedIn());
        // Automatic login stays on and the remembered address is the new one, so the user is not
        // left with an address that the server no longer knows.
        EXPECT_EQ(user().loginAuto, "1");
        EXPECT_EQ(Json(storage.stores["loginData"])["user"].text(), address);

        account.email = address;
        visitAs(account);
        app->tapTo("LOGOUT", "login");
    }
}

TEST_P(SavingMyProfile, AFailedUpdateAlertsAndKeepsTheEditsForAnotherTry)
{
    visitAs(demo::FRIEND);
    for (const sandbox::Match& failing : {USER_UPDATE, FRIEND_UPDATE}) {
        // A different name in each round makes the second edit a real change too.
        const QString name = failing.path == USER_UPDATE.path ? "Ana" : "Bia";
        app->tap("EDIT");
        app->type(inputNamed("FIRST NAME"), name);
        backend.stall(failing);
        leaveTheEditor();
        backend.clearFaults();
        // Lets the held update run out of time. Clearing the faults before it affects later
        // requests, so the retry below gets through.
        app->advance(60s);
        app->settle();
        EXPECT_EQ(app->takeAlert(), Messages::ConnectionError);
        // In the second round the user update has already succeeded, but the friend record must
        // still lack the name, as its own update failed.
        EXPECT_NE(friendRecord(demo::FRIEND)["name"].text(), name);

        // By the other ways the editor has been left, so the profile is opened again and must
        // still hold the unsaved edit.
        if (GetParam() != "Footer")
            app->open("myprofile");
        expectInputs({{"FIRST NAME", name}});
        app->tap("SAVE");
        EXPECT_EQ(friendRecord(demo::FRIEND)["name"].text(), name);
    }
}

TEST_F(MyProfile, OnlyAChangeIsSavedAndAToggledBoxIsOne)
{
    visitAs(demo::FRIEND);
    app->tap("EDIT");
    app->tap(Target::containing("City").withRole(QAccessible::ComboBox));
    // Choosing the city that is already set is no change, so nothing is sent.
    app->tap(Target("São Paulo").withRole(QAccessible::ListItem));
    app->tap("SAVE");
    EXPECT_EQ(count(USER_UPDATE), 0);
    EXPECT_FALSE(app->has("Dutch"));

    // Ticking and unticking Dutch ends where it began and still counts as a change, which makes
    // one update. The second EDIT and SAVE touch nothing and add none.
    for (const char* control : {"EDIT", "Dutch", "Dutch", "SAVE", "EDIT", "SAVE"})
        app->tap(control);
    EXPECT_EQ(count(USER_UPDATE), 1);
}

TEST_F(MyProfile, AnEmptiedTextThatTheServerKeepsShowsAgain)
{
    visitAs(demo::TRAVELLER);
    const QString occupation = user().occupation;
    app->tap("EDIT");
    fillIn({{"FIRST NAME", ""}, {"OCCUPATION", ""}, {"NATIONALITY", ""}});
    app->tap("SAVE");
    // The server keeps its first name and occupation when sent empty ones, but accepts an empty
    // nationality. The inputs must show what is stored, not what was typed.
    expectInputs({{"FIRST NAME", "Tom"}, {"OCCUPATION", occupation}, {"NATIONALITY", ""}});
}

TEST_F(MyProfile, HugeTextsShowCutAndEveryTextThatIsNotEditedIsSentBackWhole)
{
    // Asks the server directly and lengthens the texts in the same manner as the replies to the
    // app, which gives the full values to compare with.
    const auto served = [this](const QString& path, const QString& key) {
        return Json(huge::inflated(backend.call(demo::FRIEND.email, "GET", path).json[key]));
    };
    const Json ownRecord = served(QString("users/%1").arg(demo::FRIEND.userId), "user");
    const Json friendRecord = served(QString("friends/%1").arg(demo::FRIEND.friendId), "friend");
    // Where the server keeps a text, and where an update sends it.
    const QList<std::pair<QString, QString>> friendTexts = {{"about", "about"},
                                                            {"hobbies", "hobbies"},
                                                            {"things_to_offer", "things_to_offer"},
                                                            {"tour_description", "tour_description"},
                                                            {"skype", "skype"},
                                                            {"video_url", "video_url"},
                                                            {"instagram_link", "instagram_link"},
                                                            {"linkedin_link", "linkedin"}};
    // Compared whole, but never printed whole.
    const auto expectSent = [](const QJsonValue& sent, const QString& expected, const QString& name) {
        EXPECT_TRUE(sent.toString() == expected)
            << name.toStdString() << ": " << sent.toString().size() << " characters sent, beginning "
            << sent.toString().left(20).toStdString() << " for " << expected.left(20).toStdString();
    };
    // Looks at the latest update of each kind. An empty argument means that Skype was not edited
    // and has to go back in its full stored length like the rest.
    const auto expectSentWhole = [&](const QString& editedSkype) {
        const QJsonValue userUpdate = backend.requests(USER_UPDATE.method, USER_UPDATE.path).last().json();
        expectSent(userUpdate["user"]["nationality"], ownRecord["nationality"].text(), "nationality");
        expectSent(userUpdate["user"]["occupation"], "Baker", "occupation");
        const QJsonValue friendUpdate =
            backend.requests(FRIEND_UPDATE.method, FRIEND_UPDATE.path).last().json();
        for (const auto& [held, sent] : friendTexts) {
            const bool isEdited = sent == u"skype" && !editedSkype.isEmpty();
            expectSent(friendUpdate[sent], isEdited ? editedSkype : friendRecord[held].text(), sent);
        }
        expectSent(friendUpdate["occupation"], "Baker", "occupation");
    };
    const auto lengthsShown = [this] {
        QList<qsizetype> lengths;
        for (const QString& text : app->texts())
            lengths << text.size();
        return lengths;
    };
    // Cut short, with "..." or, where it could be edited, without.
    const auto expectShownCut = [&] {
        const QList<qsizetype> lengths = lengthsShown();
        // The longest text shown is either exactly MAX_LENGTH or three characters more for the
        // dots. Finding at least one of that length proves that something was cut at all.
        EXPECT_THAT(lengths, Contains(testing::AnyOf(ShownText::MAX_LENGTH, ShownText::MAX_LENGTH + 3)));
        EXPECT_THAT(lengths, Each(Le(ShownText::MAX_LENGTH + 3)));
    };

    huge::serve(backend, {});
    editAs(demo::FRIEND, "OCCUPATION", "Baker");
    app->tap("SAVE");
    EXPECT_EQ(count(FRIEND_UPDATE), 1);
    expectSentWhole({});
    expectShownCut();
    openTab("ABOUT");
    expectShownCut();
    EXPECT_TRUE(app->sees(friendRecord["about"].text().left(ShownText::MAX_LENGTH)));
    app->tap("EDIT");
    // The input itself holds the cut text. The save below, which edits Skype alone, would
    // therefore shorten the stored text if it sent what the inputs contain.
    EXPECT_EQ(app->textOf(inputNamed("ABOUT")).size(), ShownText::MAX_LENGTH);

    openTab("PROFILE");
    app->type(inputNamed("Skype"), "zoe.s");
    app->tap("SAVE");
    EXPECT_EQ(count(FRIEND_UPDATE), 2);
    expectSentWhole("zoe.s");
}

TEST_F(MyProfile, ANewAddressThatOnlyTheFirstUpdateStoredStillLeadsToANewSignIn)
{
    editAs(demo::FRIEND, "EMAIL", "marina@example.org");
    // The user update goes first and stores the new address, then the friend update fails once.
    // The address must be remembered despite the alert, and the second SAVE completes the change
    // and ends at the login.
    backend.fail({"PUT", "/friends/", 1});
    app->tap("SAVE");
    EXPECT_EQ(app->takeAlert(), Messages::ConnectionError);
    EXPECT_EQ(Json(storage.stores["loginData"])["user"].text(), "marina@example.org");
    app->tapTo("SAVE", "login");
}

TEST_F(MyProfile, EditsWaitOutATripToATipFormButEndWithALogout)
{
    editAs(demo::FRIEND, "Skype", "unsaved");
    app->tap("Dutch");
    app->tap(Target::containing("City").withRole(QAccessible::ComboBox));
    app->tap("Lisboa");
    // Both forms are reached from the tips tab, one by an existing tip and one by the button for a
    // new one. After each return the text, the language and the city must still be as edited, and
    // still unsaved.
    for (const auto& [control, form] :
         {std::pair(demo::FRIEND_TIP_NAME, "edittriptrap"), std::pair("CREATE NEW TIP", "createtriptrap")}) {
        openTab("TIPS/TRAPS");
        app->tapTo(control, form);
        app->backTo("myprofile");
        expectInputs({{"Skype", "unsaved"}});
        EXPECT_TRUE(app->find("Dutch")->property("checked").toBool());
        EXPECT_TRUE(app->sees("Lisboa") && app->has("SAVE"));
    }

    app->tapTo("LOGOUT", "login");
    // Another account signs in within the same run, so edits that outlived the logout would show
    // up here as an open editor.
    visitAs(demo::PENDING);
    EXPECT_FALSE(app->has("SAVE"));
    EXPECT_EQ(count(USER_UPDATE), 0);
}

TEST_F(MyProfile, APushedMessageSavesAndItsConversationDoesNotPutTheOldPhoneBack)
{
    editAs(demo::TRAVELLER, "PHONE", "+1 555 0199");
    // The push leaves the profile, which starts the save. Opening the conversation then updates
    // the same user to mark it as read, while the save is still held.
    backend.stall(USER_UPDATE);
    app->pushMessage(demo::TRAVELLER, demo::FRIEND);
    app->arriveAt("messages");
    backend.clearFaults();
    backend.release();
    app->settle();

    const Json saved = backend.call(demo::TRAVELLER.email, "GET", "users/1").json["user"];
    EXPECT_EQ(saved["phone"].text(), "+1 555 0199");
    // One update is the save and the other the marking. The second carries user data as well, so
    // it must already contain the new phone or it would undo the first.
    EXPECT_EQ(count(USER_UPDATE), 2);
    EXPECT_FALSE(App::spinner());
}

TEST_F(MyProfile, APhotoThatIsStoredDuringASaveDoesNotPutTheOldPhoneBack)
{
    editAs(demo::TRAVELLER, "PHONE", "+1 555 0199");
    app->tap("Change photo");
    app->tap("Select From Camera Roll");
    // The 1 holds just the first update, the save, and lets the later one for the photo pass it.
    backend.stall({USER_UPDATE.method, USER_UPDATE.path, 1});
    App::screenAs<BaseScreen>().saveEdits();
    app->settle();
    // The photo arrives after the save has started, so its update is built while the server has
    // not yet confirmed the phone.
    fake::photoSource().pick(pictureFile(plainPicture({40, 30}, Qt::red)));
    app->settle();
    backend.release();
    app->settle();

    const QList<sandbox::Request> updates = backend.requests(USER_UPDATE.method, USER_UPDATE.path);
    ASSERT_EQ(updates.size(), 2);
    // The later of the two updates is the photo's. It has to carry the new phone beside the
    // photo's address, since whichever is stored last decides what remains.
    const Json photoUpdate = updates.last().json().toObject();
    EXPECT_EQ(photoUpdate["user"]["remote_photo_url"].text(), Utils::getPhotoURL("1"));
    EXPECT_EQ(photoUpdate["phone"].text(), "+1 555 0199");
    EXPECT_FALSE(App::spinner());
}

TEST_F(MyProfile, APendingLocalFriendSeesWhatIsMissingAndIsLedToTheFee)
{
    visitAs(demo::PENDING);
    const QStringList gauge = app->texts().filter("% completed");
    ASSERT_EQ(gauge.size(), 1);
    app->tap("EDIT PROFILE");
    app->type(inputNamed("Skype"), "pedro");
    app->tap("SAVE");
    // Waits until a toast from the save would have gone, so that it is not among the texts read
    // next.
    app->advance(NativeDialogs::DEFAULT_TOAST_DURATION);

    // Adding Skype takes it off the list of missing items below, yet leaves the percentage as it
    // was.
    EXPECT_EQ(app->texts().filter("% completed"), gauge);
    app->tap("Profile completion");
    EXPECT_TRUE(app->sees("Please complete the following information:\n- "));
    EXPECT_TRUE(app->sees("- Instagram\n- Linkedin"));
    EXPECT_FALSE(app->sees("- Skype"));
    app->key(Qt::Key_Back);

    openTab("TIPS/TRAPS");
    EXPECT_TRUE(app->has("You have no tips.") && app->has("CREATE NEW TIP"));
    app->tapTo("PAY FEE TO GO ONLINE", "payment");
    EXPECT_TRUE(app->sees("REGISTER PAYMENT"));
}

TEST_F(MyProfile, ReviewsShowWhileTipsThatFailKeepLoading)
{
    // No count is given, so loading the tips keeps failing. That must neither hide the reviews nor
    // raise an alert, and the tab must not offer a new tip as if it had loaded.
    backend.fail({"GET", "/tips$"});
    visitAs(demo::FRIEND);
    openTab("REVIEWS");
    EXPECT_TRUE(app->sees(user().friend_reviews.first()["remark"].text()));
    openTab("TIPS/TRAPS");
    EXPECT_TRUE(app->has("Loading..."));
    EXPECT_FALSE(app->has("CREATE NEW TIP"));
    EXPECT_EQ(app->takeAlert(), "");
}

TEST_F(MyProfile, ASidewaysPhotoIsStoredUprightAndShowsOnEveryVisit)
{
    // Joins the colours at the centres of the upper left and upper right quarters, which is enough
    // to tell how a picture of four coloured quarters is turned.
    const auto topColors = [](const QImage& square) {
        return pureColorAt(square, square.width() / 4, square.height() / 4) +
               pureColorAt(square, square.width() * 3 / 4, square.height() / 4);
    };
    const auto portrait = [this] {
        app->advance(1s);
        const QPoint corner = app->rectOf("Profile photo").topLeft().toPoint();
        // Cuts a square out of the middle of the screen's photo area, after a second for the
        // picture to load.
        return app->grab().copy(QRect(corner + QPoint(160, 70), QSize(140, 140)));
    };
    // Stored as red and green above blue and white, and tagged to be turned clockwise.
    QFile sideways(SOLK_SOURCE_DIR "/tests/corbel/photos/orientation-6.jpg");
    ASSERT_TRUE(sideways.open(QFile::ReadOnly));
    // A quarter turn clockwise moves the lower left to the upper left and the upper left to the
    // upper right: blue, then red.
    const QString upright = "#0000ff#ff0000";

    visitAs(demo::TRAVELLER);
    // Makes sure that the colours are not there beforehand, or the check after the upload would
    // prove nothing.
    EXPECT_NE(topColors(portrait()), upright);
    app->tap("Change photo");
    app->tap("Select From Camera Roll");
    fake::photoSource().pick(sideways.readAll());
    app->settle();
    EXPECT_EQ(topColors(portrait()), upright);

    const QImage stored =
        QImage::fromData(backend.respond({"GET", QUrl(Utils::getPhotoURL("1")).path()}).body);
    // The pixels themselves must have been turned before the upload, since the colours are read
    // from the stored square without the app's help.
    ASSERT_EQ(stored.size(), QSize(768, 768));
    EXPECT_EQ(topColors(stored), upright);

    // Coming back to the profile shows the stored photo again, which must not be turned a second
    // time.
    app->backTo("discover");
    app->open("myprofile");
    EXPECT_EQ(topColors(portrait()), upright);
}

} // namespace
