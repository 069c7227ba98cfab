/*
 * Checks the built-in list of cities: that keys do not repeat, coordinates are plausible, picture
 * addresses are well formed and a typed text finds the expected names. The fixture sets up a fake
 * platform first and then reads the list once per test.
 */
#include "model/city/CityCatalogue.h"
#include "model/city/CityNames.h"
#include "support/FakePlatform.h"

#include <gmock/gmock.h>

namespace {

class Catalogue : public testing::Test
{
protected:
    DeviceStorage storage;
    Platform platform{fakeParts(exampleSettings(), storage)};
    const QList<CityVO> cities = CityCatalogue::cities();
};

} // namespace

TEST_F(Catalogue, HoldsEveryCityOnce)
{
    ASSERT_EQ(cities.size(), 86);
    // The slug is in id and the number in ids, as in "sao-paulo" and "4"; each has to be unique by
    // itself.
    for (const auto key : {&CityVO::name, &CityVO::id, &CityVO::ids}) {
        QSet<QString> distinct;
        for (const CityVO& city : cities)
            distinct << city.*key;
        EXPECT_EQ(distinct.size(), cities.size());
    }
}

TEST_F(Catalogue, PutsEveryCityOnLandWhereItLies)
{
    // The tips map opens on a city's position; 0,0 is the Gulf of Guinea.
    for (const CityVO& city : cities)
        EXPECT_FALSE(city.latitude.toDouble() == 0 && city.longitude.toDouble() == 0)
            << qPrintable(city.name);

    // A point holds latitude in x and longitude in y; with 0.1 degrees of tolerance, swapped
    // values or a lost sign would show.
    const QMap<QString, QPointF> places = {{"Oslo", {59.9, 10.8}},
                                           {"São Gonçalo do Rio das Pedras", {-18.4, -43.5}}};
    for (const CityVO& city : cities) {
        if (places.contains(city.name)) {
            EXPECT_NEAR(city.latitude.toDouble(), places[city.name].x(), 0.1) << qPrintable(city.name);
            EXPECT_NEAR(city.longitude.toDouble(), places[city.name].y(), 0.1) << qPrintable(city.name);
        }
    }
}

TEST_F(Catalogue, GivesRecordsLikeTheServersAndKeepsEscapesInPictureNames)
{
    const CityVO& city = cities.first();
    EXPECT_THAT(QStringList({city.name, city.country, city.id, city.ids, city.latitude, city.fullday.text()}),
                testing::ElementsAre("São Paulo", "Brasil", "sao-paulo", "4", "-23.533001", "200.0"));
    // The file name stays percent-encoded, %C3%A3 for ã; decoding it or encoding it again would
    // change the address.
    EXPECT_EQ(city.image_thumb_url,
              "https://uploads.solk.example/uploads/city/image/4/thumb_S%C3%A3o_Paulo_1__1_.jpg");
    EXPECT_EQ(CityCatalogue::cardPictureUrl(city),
              "https://pictures.solk.example/cities/S%C3%A3o_Paulo_1__1_.jpg");
}

// Case is ignored, and one accent may be folded: "sao" finds "São" and "goncalo" finds "Gonçalo",
// but "sao goncalo" would need two and finds nothing. Some accents do not fold, as "zurich" shows,
// an accent typed for a plain letter does not match, and an empty text finds no city instead of
// the whole list.
TEST_F(Catalogue, NamesMatchWithOneAccentFolded)
{
    const QString goncalo = "São Gonçalo do Rio das Pedras";
    const QMap<QString, QStringList> cases = {
        {"sao", {"São Paulo", goncalo}},
        {"SÃO", {"São Paulo", goncalo}},
        {"goncalo", {goncalo}},
        {"sao goncalo", {}},
        {"ilia", {"Brasília"}},
        {"bogot", {"Bogotá"}},
        {"bogota", {}},
        {"zurich", {}},
        {"zür", {"Zürich"}},
        {"Pâris", {}},
        {"", {}},
    };
    for (const auto& [text, expected] : cases.asKeyValueRange()) {
        QStringList names;
        for (const CityVO& city : CityNames::matching(cities, text))
            names << city.name;
        EXPECT_EQ(names, expected) << qPrintable(text);
    }
}
