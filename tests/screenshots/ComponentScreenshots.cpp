// The drawn dialogs, the pictures, and the rows and pop-ups that several screens share.
#include "components/GetPictureOptionPopup.h"
#include "components/ReviewsItem.h"
#include "components/TipItem.h"
#include "components/popupManager.h"
#include "corbel/ui/DoubleSlider.h"
#include "kit/dialogs/DrawnDialogs.h"
#include "services/SOLKCommand.h"
#include "support/ComponentFixture.h"

// Shows pop-ups and dialogs over an otherwise empty page. The platform parts are fakes, except
// that the dialogs are the drawn ones, so they appear in the window and can be captured.
class DialogGallery : public QmlFixture
{
protected:
    // The parts are chosen in a function passed to the base class, because it supplies the storage
    // they need; the page is loaded once the base is complete.
    DialogGallery()
        : QmlFixture(chosenScreenSize(), [](DeviceStorage& kept) {
              PlatformParts parts = fakeParts(exampleSettings(), kept);
              useDrawnDialogs(parts);
              return parts;
          })
    {
        // Later siblings are painted on top in QML, so dialogs cover pop-ups.
        load("import Solk.Components; Item { ComponentPopups {} DialogLayer {} }");
    }

    void shoot(const QString& name) { ui.screenshot("gallery-" + name); }
};

TEST_F(DialogGallery, Dialogs)
{
    Dialogs& dialogs = Platform::dialogs();
    dialogs.showSpinner("Uploading Photo...");
    // Shown together with the spinner, so one picture holds both.
    dialogs.showToast("Update successful", 1s);
    shoot("spinner");
    // An empty text keeps the spinner but drops its caption. The single `hideSpinner` below ends
    // it, although it was shown twice.
    dialogs.showSpinner({});
    dialogs.showToast("A longer notice, which needs more than one line to say its piece.", 1s);
    shoot("spinner-bare");
    dialogs.hideSpinner();
    // Lets the toast's second run out, so that it is not in the alert's picture.
    ui.advance(1s);

    dialogs.showAlert("My full day fee", "Sorry! We can't process your request. Please, try again.", "OK");
    shoot("alert");
    ui.tap("OK");
    // The mode number goes into the file name, so each picker gets a picture of its own.
    for (const unsigned mode :
         {DatePicker::MODE_DATE_AND_TIME, DatePicker::MODE_DATE, DatePicker::MODE_TIME}) {
        Platform::datePicker().showPicker("2027", "5", "12", mode, {});
        shoot(QString("date-picker-%1").arg(mode));
    }
}

TEST_F(DialogGallery, Popups)
{
    GetPictureOptionPopup::open(&window, [](const QImage&) {});
    shoot("photo-source");
    // Closes this pop-up before the next one opens; the callbacks do nothing because only the
    // looks matter here.
    ui.tap("Cancel");
    popupManager::open(&window, "About me", "I grew up here, and know every bakery.", [](const QString&) {});
    shoot("profile-text");
}

// Draws shared components with data from the sandbox server, fetched as the demo host.
class ComponentGallery : public ComponentFixture
{
protected:
    ComponentGallery() : ComponentFixture(chosenScreenSize()) {}

    Json get(const QString& path) { return server.call(sandbox::demo::FRIEND.email, "GET", path).json; }

    // Fetched while the fixture is being constructed, which works because `server` belongs to the
    // base class and already exists.
    const Json localFriend = get(QString("friends/%1").arg(sandbox::demo::FRIEND.friendId))["friend"];
    // These two plain objects own the row items as children, and their child lists later serve as
    // the models.
    QObject reviews;
    QObject tips;
    DoubleSlider slider;
};

TEST_F(ComponentGallery, Pictures)
{
    const QString city = Platform::settings().cityPictureUrl + "/cities/S%C3%A3o_Paulo_1__1_.jpg";
    // The picture arrives through a callback, so `finishRequests` has to run before the page is
    // loaded for the session to hold it by then.
    BitmapLoader::load(city, &window, [this](const QImage& picture) {
        session.user.cityManager.currentCityPicture = picture;
    });
    finishRequests();
    // The last three containers cover a real address, an empty one and none at all.
    load(R"(import Solk.Components
        Flow {
            id: page
            required property string city
            required property string photo
            width: 500; padding: 5; spacing: 5
            UserPhoto { width: 490; height: 300; url: page.photo; Stars { x: 20; y: 10; zoom: 0.5; stars: 3; edit: false } }
            UserPhoto { profileMode: true; url: page.photo }
            PhotoContainer { width: 230; height: 120; url: page.city }
            PhotoContainer { width: 120; height: 120; url: "" }
            PhotoContainer { width: 120; height: 120 }
        })",
         {{"city", city}, {"photo", localFriend["image"].picture()}});
    // The page requests its own pictures only once it is loaded, hence a second wait before the
    // screenshot.
    loadPictures();
    ui.screenshot("gallery-pictures");
}

TEST_F(ComponentGallery, Rows)
{
    // The email and token must belong together and be set before the rows are built, so that
    // requests made by them are signed in.
    SOLKCommand::EMAIL = sandbox::demo::FRIEND.email;
    SOLKCommand::TOKEN = server.token(SOLKCommand::EMAIL);
    // Takes two reviews at most. The parent keeps each item, so the returned pointer can be
    // dropped.
    for (const Json& review : localFriend["reviews"].records().mid(0, 2))
        std::ignore = createReviewsItem(review, &reviews);
    for (const int category : {2, 18}) {
        // Freed by its parent `tips`, not here.
        new TipItem(
            QJsonObject{{"name", "Padaria da Praça"},
                        {"description", "Warm cheese bread from six in the morning, and strong coffee."},
                        {"tip_category_id", category}},
            &tips);
    }
    slider.setValue({0.2, 0.7});
    // `children()` is copied into the page's properties at this point, so the items must exist
    // already; later ones would not appear.
    load(R"(import Solk.Components
        Column {
            id: page
            required property var reviews
            required property var tips
            required property DoubleSlider range
            x: 5; width: 490; spacing: 10
            DoubleSliderView { x: 25; slider: page.range }
            Stars { stars: 2 }
            ProfilePanel { Repeater { model: page.reviews; ReviewsItemView { required property var modelData; item: modelData } } }
            ProfilePanel { Repeater { model: page.tips; TipItemView { required property var modelData; item: modelData } } }
        })",
         {{"reviews", QVariant::fromValue(reviews.children())},
          {"tips", QVariant::fromValue(tips.children())},
          {"range", QVariant::fromValue(&slider)}});
    finishRequests();
    ui.screenshot("gallery-rows");
}
