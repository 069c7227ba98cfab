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
    for (const auto key : {&CityVO::name, &CityVO::id, &CityVO::ids}) {
        QSet<QString> distinct;
        for (const CityVO& city : cities)
            distinct << city.*key;
        EXPECT_EQ(distinct.size(), cities.size());
    }
}

TEST_F(Catalogue, GivesRecordsLikeTheServersAndKeepsEscapesInPictureNames)
{
    const CityVO& city = cities.first();
    EXPECT_THAT(QStringList({city.name, city.country, city.id, city.ids, city.latitude, city.fullday.text()}),
                testing::ElementsAre("São Paulo", "Brasil", "sao-paulo", "4", "-23.533001", "200.0"));
    EXPECT_EQ(city.image_thumb_url,
              "https://uploads.solk.example/uploads/city/image/4/thumb_S%C3%A3o_Paulo_1__1_.jpg");
    EXPECT_EQ(CityCatalogue::cardPictureUrl(city),
              "https://pictures.solk.example/cities/S%C3%A3o_Paulo_1__1_.jpg");
}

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
