/*
 * Journeys through the two ways to find a city: the list of ten on "discover" and the search by
 * name or by the device's location. The list is put in a new order on each visit and its cards
 * come one at a time, so its tests step the clock and compare cards with user().tempCity. The
 * search tests start with the search screen open, and those on location set the fake positioning
 * and the geocoder's answer before they tap the button.
 */
#include "journeys/discovery/Browsing.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const QString GONCALO = "São Gonçalo do Rio das Pedras";
const QString NOT_FOUND = "Unable to find your location.";

QStringList namesOf(const QList<CityVO>& cities)
{
    QStringList names;
    for (const CityVO& city : cities)
        names << city.name;
    return names;
}

class Exploring : public Browsing
{};

class CitySearch : public Browsing
{
protected:
    static constexpr auto INPUT = "Search for a city";
    static constexpr auto LOCATE = "Or use current location";
    const sandbox::Match geocoding{"GET", "/geocode/"};

    // Comes by way of "discover", so that "Back" has a screen to return to.
    void SetUp() override
    {
        app->open("discover");
        app->tapTo("Search", "citiessearch");
    }
};

} // namespace

TEST_F(Exploring, TenCitiesOfANewOrderAppearOneByOneOnEveryVisit)
{
    const QStringList catalogue = namesOf(CityCatalogue::cities());
    NativeDialogs::getIntance().showSpinner();
    // A spinner and a block on it are left over on purpose. The arrival on "discover" has to clear
    // both.
    NativeDialogs::holdBlock(SpinnerBlock::SIGN_IN);
    Main::instance().gotoScreen("discover");
    // Right after the call the cities are still in catalogue order. They have been shuffled by the
    // next check, before the first card appears.
    EXPECT_EQ(namesOf(user().tempCity), catalogue);

    app->advance(499ms);
    EXPECT_THAT(cardNames(), IsEmpty());
    EXPECT_FALSE(app->spinner());
    EXPECT_FALSE(NativeDialogs::blockSpinner());
    EXPECT_NE(namesOf(user().tempCity), catalogue);
    EXPECT_THAT(namesOf(user().tempCity), testing::UnorderedElementsAreArray(catalogue));

    // At 3199 ms nine cards are there, and two seconds later the list is complete at ten.
    app->advance(2700ms);
    EXPECT_EQ(cardNames().size(), 9);
    app->advance(2s);
    const QStringList first = cardNames();
    EXPECT_EQ(first, namesOf(user().tempCity.mid(0, 10)));
    // Ten cards exist, but fewer than seven pictures have been asked for.
    EXPECT_LT(count({"GET", "^/cities/"}), 7) << "pictures far below the view wait";

    app->tapTo("EXPLORE", "citiessearch");
    app->backTo("discover");
    app->advance(3s);
    EXPECT_NE(cardNames(), first);
}

TEST_F(Exploring, ACardOpensItsOwnCityOnceItHasAPicture)
{
    backend.fail({"GET", "^/cities/"});
    app->open("discover");
    app->advance(800ms);
    const CityVO third = user().tempCity.at(2);
    // Without its picture the card does not react, so the tap leaves the user on "discover". A
    // second later the failed load has been replaced by the default picture and the same tap
    // works.
    app->tapTo(third.name, "discover");

    app->advance(PICTURE_WAIT);
    app->tapTo(third.name, "city");
    EXPECT_EQ(backend.requests("GET", "/friends$").value(0).parameter("city_id"), third.id);
    EXPECT_FALSE(manager().currentCityPicture.isNull()) << "the default picture stands in";
}

TEST_F(CitySearch, ListsMatchesByNameFromTheThirdLetterAndRemembersTheText)
{
    // Two letters list nothing although "por" finds two cities. "rio" also matches inside a name,
    // and "sao" matches "São" because accents are ignored.
    const QList<std::pair<QString, QStringList>> steps = {
        {"po", {}},
        {"por", {"Porto", "Porto Alegre"}},
        {"rio", {"Rio de Janeiro", GONCALO}},
        {"sao", {GONCALO, "São Paulo"}},
    };
    for (const auto& [text, cities] : steps) {
        app->type(INPUT, text);
        EXPECT_EQ(cardNames(), cities) << qPrintable(text);
    }
    // Added to the text in the field, this makes "sao p", which rules out the longer name.
    app->typeText(" p");
    EXPECT_THAT(cardNames(), ElementsAre("São Paulo"));
    for (int letter = 0; letter < 2; ++letter)
        app->key(Qt::Key_Backspace);
    EXPECT_THAT(cardNames(), ElementsAre(GONCALO, "São Paulo"));
    app->key(Qt::Key_Backspace);
    EXPECT_THAT(cardNames(), IsEmpty());

    app->tapTo("Back", "discover");
    app->tapTo("Search", "citiessearch");
    // The field held "sa" on leaving, yet "sao" comes back: the last text long enough to search
    // for is the one remembered.
    EXPECT_EQ(app->textOf(INPUT), "sao");
    EXPECT_THAT(cardNames(), ElementsAre(GONCALO, "São Paulo"));
}

TEST_F(CitySearch, TheLocationButtonSearchesForTheTownOfTheDevice)
{
    fake::positioning().position = {38.7, -9.1};
    app->tap(LOCATE);
    EXPECT_THAT(cardNames(), ElementsAre("Lisboa"));

    fake::positioning().mode = FakePositioning::Mode::Absent;
    // Holding the answer back makes the spinner observable while the request is under way.
    backend.stall(geocoding);
    app->tap(LOCATE);
    EXPECT_TRUE(app->spinner());
    backend.release();
    app->settle();
    EXPECT_FALSE(app->spinner());
    // Without positioning the app does not give up but asks for the town at these fixed
    // coordinates.
    EXPECT_EQ(backend.requests("GET", "/geocode/").last().parameter("latlng"), "26.021467,-80.174910");
    EXPECT_NE(app->textOf(INPUT), "Lisboa");
}

TEST_F(CitySearch, EveryAnswerOfTheGeocoderHasAnOutcome)
{
    // An answer without address components gives the toast. A component that lists "route" before
    // "locality" is passed over in silence, and of two plain localities the last one, "Paris",
    // wins.
    const struct
    {
        QByteArray reply;
        QString text;
        QString toast;
    } cases[] = {
        {"", "", NOT_FOUND},
        {"<html>", "", NOT_FOUND},
        {R"({"results":[]})", "", NOT_FOUND},
        {R"({"results":[{}]})", "", NOT_FOUND},
        {R"({"results":[{"address_components":[{"types":["route","locality"],"long_name":"Rome"}]}]})", "",
         ""},
        {R"({"results":[{"address_components":[{"types":["locality"],"long_name":"Rome"},
                                               {"types":["locality"],"long_name":"Paris"}]}]})",
         "Paris", ""},
    };
    for (const auto& [reply, text, toast] : cases) {
        SCOPED_TRACE(reply.constData());
        backend.answer(geocoding, reply);
        app->tap(LOCATE);
        EXPECT_EQ(app->textOf(INPUT), text);
        EXPECT_EQ(app->dialogs().toast(), toast);
        // Lets the toast go, so that it cannot be taken for the outcome of the next answer.
        app->advance(5s);
    }
}

TEST_F(CitySearch, TheWaitForALocationEndsInAToastOrWithTheScreen)
{
    fake::positioning().mode = FakePositioning::Mode::Silent;
    app->tap(LOCATE);
    // A device that gives no position at all must not keep the user waiting: the wait ends in the
    // toast by now.
    app->advance(15s);
    EXPECT_EQ(app->dialogs().toast(), NOT_FOUND);
    app->advance(5s);

    fake::positioning().mode = FakePositioning::Mode::Absent;
    backend.stall(geocoding);
    app->tap(LOCATE);
    app->open("discover");
    EXPECT_FALSE(app->spinner());
    // The answer comes when the search screen is gone, so it may neither show a toast nor fill in
    // the search text.
    backend.release();
    app->advance(15s);
    EXPECT_EQ(app->dialogs().toast(), "");
    EXPECT_EQ(user().search, "");
}
