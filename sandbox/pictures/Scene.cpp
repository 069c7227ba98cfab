/*
 * Turns a city's slug into the ingredients of its picture, and an hour of the day into the colours
 * that light it. A constant table pairs slugs with scenes; sceneOf searches it and, when the slug
 * isn't there, lets a seeded Dice choose one of the same scenes. The hour inside the chosen scene
 * is then the key for Light::of, which hands back a palette and a darkness for the painter to mix
 * into its surfaces. Both tables are constant, so the results depend on the arguments alone.
 */
#include "sandbox/pictures/Scene.h"

#include "sandbox/pictures/Dice.h"

namespace pictures {
namespace {

// Rows are searched from the top, so if a slug were listed twice the first row would win. The
// table is also the pool from which unlisted slugs draw their scene, so adding, removing or moving
// a row can change the picture of a city that isn't in it.
constexpr struct
{
    // Compared as Latin-1 and with case, so it must be spelt exactly as the callers pass it.
    const char* slug;
    // Filled by position: hour, relief, town, ground, flora, then one or two landmarks. The
    // compiler rejects values of the wrong enum, but not two landmarks in the wrong order, and
    // that order matters: the first is drawn larger and over the second. A row with six values,
    // such as lisboa, leaves the second at None.
    Scene scene;
} cities[] = {
    {"sao-paulo", {Sunset, Plain, Towers, Water, Leafy, StayedBridge, Skyscraper}},
    {"lisboa", {Noon, Hills, OldTown, Water, Cypresses, RedBridge}},
    {"buenos-aires", {Noon, Plain, Towers, Park, Leafy, Obelisk, Dome}},
    {"marrakesh-ma", {Golden, Peaks, Medina, Sand, Palms, Minaret, Gate}},
    {"orlando", {Dusk, Plain, Towers, Water, Palms, Wheel}},
    {"chicago", {Morning, Plain, Towers, Water, Leafy, Skyscraper, Wheel}},
    {"sanfrancisco", {Golden, Hills, Towers, Water, Pines, RedBridge}},
    {"los-angeles", {Sunset, Hills, Towers, Beach, Palms, Wheel, Skyscraper}},
    {"new-york", {Night, Plain, Towers, Water, Leafy, Skyscraper, Needle}},
    {"carrollton", {Golden, Plain, Village, Park, Leafy, ClockTower}},
    {"palm-desert", {Dawn, Peaks, Medina, Sand, Palms, None}},
    {"miami", {Dawn, Plain, Towers, Beach, Palms, Lighthouse}},
    {"montevideo", {Golden, Plain, Towers, Beach, Palms, Campanile, Lighthouse}},
    {"dubai", {Dusk, Plain, Towers, Water, Palms, Needle, Mosque}},
    {"istanbul", {Sunset, Hills, OldTown, Water, Cypresses, Mosque, Lighthouse}},
    {"bangkok", {Dusk, Plain, Towers, Water, Palms, Stupa, Pagoda}},
    {"zurich", {Noon, Peaks, OldTown, Water, Pines, ClockTower, Spires}},
    {"madrid", {Golden, Plain, OldTown, Park, Leafy, Gate, Dome}},
    {"barcelona", {Morning, Hills, OldTown, Beach, Palms, Spires}},
    {"gran-canaria", {Noon, Domes, Medina, Beach, Palms, Lighthouse}},
    {"seoul", {Dawn, Domes, Towers, Water, Pines, TvTower, Pagoda}},
    {"porto", {Sunset, Hills, OldTown, Water, Leafy, ArchBridge, Campanile}},
    {"chaves-pt", {Morning, Hills, Village, Water, Cypresses, Church}},
    {"manila", {Sunset, Plain, Towers, Water, Palms, Church}},
    {"lima", {Dawn, Hills, OldTown, Beach, Palms, Church, Lighthouse}},
    {"oslo", {Dawn, Peaks, OldTown, Water, Pines, ClockTower}},
    {"amsterdam", {Morning, Plain, OldTown, Water, Leafy, Windmill, Campanile}},
    {"rotterdam", {Noon, Plain, Towers, Water, Leafy, StayedBridge, TvTower}},
    {"kathmandu", {Morning, Peaks, Medina, Park, Pines, Stupa, Pagoda}},
    {"guadalajara", {Noon, Hills, Medina, Park, Palms, Spires}},
    {"mexico-city", {Dawn, Peaks, Towers, Park, Leafy, Dome, Obelisk}},
    {"kuwait-city", {Golden, Plain, Towers, Beach, Palms, TvTower, Mosque}},
    {"montego-bay-jm", {Morning, Domes, Village, Beach, Palms, None}},
    {"verona", {Dawn, Hills, OldTown, Park, Cypresses, Arena, Campanile}},
    {"venezia", {Golden, Plain, OldTown, Water, Cypresses, Campanile, Dome}},
    {"turin", {Dusk, Peaks, OldTown, Water, Leafy, Dome}},
    {"milano", {Noon, Plain, OldTown, Park, Leafy, Spires, Needle}},
    {"firenze", {Sunset, Hills, OldTown, Water, Cypresses, Dome, Campanile}},
    {"roma", {Golden, Hills, OldTown, Park, Cypresses, Arena, Dome}},
    {"pistoia", {Noon, Hills, Village, Park, Cypresses, Campanile, Church}},
    {"dublin", {Morning, Hills, OldTown, Water, Leafy, ArchBridge, Obelisk}},
    {"bali", {Morning, Domes, Village, Water, Palms, Pagoda, Pagoda}},
    {"new-delhi", {Dawn, Plain, Medina, Park, Cypresses, Mosque, Gate}},
    {"mumbai", {Sunset, Plain, Towers, Water, Palms, Gate, Dome}},
    {"reykjavik", {Aurora, Peaks, Village, Water, Pines, Spires}},
    {"budapest", {Night, Hills, OldTown, Water, Leafy, Dome, Spires}},
    {"athens", {Noon, Hills, Medina, Park, Cypresses, Temple}},
    {"frankfurt", {Dusk, Plain, Towers, Water, Leafy, Skyscraper, TvTower}},
    {"berlin", {Sunset, Plain, OldTown, Water, Leafy, TvTower, Gate}},
    {"mainz", {Dawn, Hills, OldTown, Water, Leafy, Spires}},
    {"paris", {Dawn, Plain, OldTown, Water, Leafy, IronTower, Gate}},
    {"rovaniemi-fi", {Aurora, Hills, Village, Snow, Pines, Church}},
    {"newcastle-upon-tyne", {Dusk, Plain, OldTown, Water, Leafy, ArchBridge, ClockTower}},
    {"london", {Noon, Plain, OldTown, Water, Leafy, ClockTower, Wheel}},
    {"quito", {Noon, Peaks, OldTown, Park, Leafy, Spires, Church}},
    {"split", {Morning, Hills, OldTown, Water, Palms, Campanile}},
    {"bogota", {Golden, Domes, Towers, Park, Leafy, Church}},
    {"santiago", {Morning, Peaks, Towers, Park, Cypresses, Skyscraper}},
    {"temuco", {Morning, Peaks, Village, Park, Pines, Campanile}},
    {"toronto", {Dusk, Plain, Towers, Water, Pines, TvTower}},
    {"edmonton", {Dawn, Plain, Towers, Snow, Pines, Dome}},
    {"trancoso", {Golden, Hills, Village, Beach, Palms, Church}},
    {"rio-de-janeiro", {Noon, Domes, Towers, Beach, Palms, Statue}},
    {"recife", {Morning, Plain, Towers, Beach, Palms, Church}},
    {"santos", {Dusk, Domes, Towers, Beach, Palms, Lighthouse}},
    {"natal", {Noon, Hills, Village, Beach, Palms, StayedBridge}},
    {"niteroi", {Sunset, Domes, Towers, Beach, Palms, None}},
    {"paraty", {Noon, Domes, Village, Water, Palms, Church}},
    {"porto-alegre", {Golden, Hills, Towers, Water, Leafy, Dome}},
    {"campo-grande", {Morning, Plain, Towers, Park, Leafy, Obelisk}},
    {"goiania", {Dawn, Plain, Towers, Park, Leafy, ClockTower}},
    {"florianopolis", {Dawn, Domes, Towers, Water, Palms, RedBridge}},
    {"fortaleza", {Noon, Plain, Towers, Beach, Palms, Spires}},
    {"armacao-dos-buzios", {Sunset, Domes, Village, Beach, Palms, Lighthouse}},
    {"belem", {Dawn, Plain, OldTown, Water, Palms, Church, ClockTower}},
    {"blumenau", {Noon, Domes, OldTown, Water, Pines, ClockTower}},
    {"guarulhos", {Night, Hills, Towers, Water, Leafy, TvTower}},
    {"cuiaba", {Noon, Domes, OldTown, Park, Palms, Church}},
    {"brasilia", {Noon, Plain, Medina, Water, Palms, Congress, TvTower}},
    {"belo-horizonte", {Dawn, Hills, Towers, Water, Leafy, Church, Obelisk}},
    {"manaus", {Golden, Plain, OldTown, Water, Palms, Dome}},
    {"salvador", {Morning, Hills, OldTown, Beach, Palms, Church, Lighthouse}},
    {"curitiba", {Noon, Hills, Towers, Park, Pines, Dome, TvTower}},
    {"sao-goncalo-do-rio-das-pedras", {Golden, Domes, Village, Park, Leafy, Church}},
    {"mendoza", {Golden, Peaks, Village, Park, Cypresses, Campanile}},
    {"puerto-iguazu-ar", {Morning, Domes, Village, Water, Palms, ArchBridge}},
};

} // namespace

// The seed matters only for a slug that isn't in the table; a listed city gets its own row
// whatever the seed is.
Scene sceneOf(const QString& slug, qint64 seed)
{
    for (const auto& city : cities) {
        // A plain linear search is enough, since it runs once for a picture and the table is
        // short.
        if (slug == QLatin1String(city.slug))
            return city.scene;
    }
    // An unknown city borrows a whole row rather than a random value for each field, so hour,
    // ground, flora and landmarks still suit one another. The Dice is a temporary, so this choice
    // uses up none of the draws that later place stars, houses and trees.
    return Dice{seed}.pick(cities).scene;
}

// Returns a copy, which the caller can keep without regard to the table.
Light Light::of(Hour hour)
{
    // Rows follow the order of the Hour enum, Noon first and Aurora last, and columns follow the
    // fields of Light, ending with the darkness. That last number also decides whether lamps burn,
    // as lampsOn asks for more than 0.4: Sunset (0.46), Dusk (0.56), Night (0.66) and Aurora
    // (0.52) are lit, while Golden (0.2) and Dawn (0.22) are not.
    static const Light byHour[] = {
        {0x3b9de8, 0xcfeefb, 0xfffbe0, 0xa9d3ee, 0x27476e, 0x1f86bd, 0.04},
        {0x4fbccb, 0xfdf0cf, 0xfffdf0, 0xb2dcd6, 0x1f4f63, 0x1b98a6, 0.08},
        {0xf59e5b, 0xffe9ae, 0xfffbe6, 0xf3bd8d, 0x5f3247, 0x3c8796, 0.2},
        {0x6d4aa0, 0xffb070, 0xfff0bd, 0xdf8088, 0x38204f, 0x503580, 0.46},
        {0x7f95dd, 0xffd5c4, 0xfff7e8, 0xd3b3d3, 0x3e3a72, 0x5d74b8, 0.22},
        {0x22307a, 0xf08fa0, 0xffe6cf, 0x8c66a8, 0x1c1c4d, 0x232a68, 0.56},
        {0x0d1840, 0x3c62a8, 0xf6f3dc, 0x35528f, 0x0d1638, 0x0e1d4a, 0.66},
        {0x0b1736, 0x25688a, 0xf0f6ee, 0x2c5f85, 0x10224a, 0x0f2a4c, 0.52},
    };
    // The enum value is the index, with no check of its range: Noon reads row 0 and Aurora row 7.
    // A new Hour therefore needs a row at the same position, or every hour after it takes the
    // wrong colours.
    return byHour[hour];
}

} // namespace pictures
