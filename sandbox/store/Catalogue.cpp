/*
 * Holds the fixed lists that the sandbox looks things up in, and works out the nearest city and an
 * invented address from a position. The cities are read from a JSON resource at first use, the
 * other tables are built in code. All are function-local statics, so references and pointers to
 * their entries stay valid while the program runs.
 */
#include "sandbox/store/Catalogue.h"

#include "sandbox/store/Files.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <QtMath>

namespace sandbox {

namespace {

QList<City> readCities()
{
    QList<City> all;
    QStringList countries;
    for (const QJsonValue city : QJsonDocument::fromJson(readFile(":/sandbox/cities.json")).array()) {
        const QString country = city["country"].toString();
        // Countries are numbered from 1 in the order in which they first appear: Brasil, Portugal,
        // Brasil gives 1, 2, 1. Reordering the cities in the resource can therefore change the
        // country ids.
        if (!countries.contains(country))
            countries << country;
        all << City{city["id"].toInt(),
                    city["name"].toString(),
                    city["slug"].toString(),
                    country,
                    int(countries.indexOf(country)) + 1,
                    city["latitude"].toDouble(),
                    city["longitude"].toDouble(),
                    QUrl::fromPercentEncoding(city["picture"].toString().toUtf8())};
    }
    return all;
}

} // namespace

const QList<City>& cities()
{
    static const QList<City> all = readCities();
    return all;
}

// Needs at least one city, since the result of the search is dereferenced. On a tie the earlier
// city in the list wins.
const City& nearestCity(double latitude, double longitude)
{
    // The cosine of the angle between two places on the globe grows as they near each other.
    return *std::ranges::max_element(cities(), {}, [&](const City& city) {
        // A city at exactly 0, 0 counts as having no position. It gets -1, the lowest cosine there
        // is, so it can't beat a city with a real one.
        const bool hasPosition = city.latitude != 0 || city.longitude != 0;
        const double here = qDegreesToRadians(latitude);
        const double there = qDegreesToRadians(city.latitude);
        const double across = qDegreesToRadians(longitude - city.longitude);
        // The same spot gives 1, a quarter of the globe away 0, the far side -1. As the longitudes
        // only enter through a cosine, 179 and -179 are rightly 2 degrees apart.
        return hasPosition
                   ? std::sin(here) * std::sin(there) + std::cos(here) * std::cos(there) * std::cos(across)
                   : -1;
    });
}

QString streetAddress(const City& city, double latitude, double longitude)
{
    static const QStringList portuguese{"Rua das Flores",   "Avenida Central", "Rua do Mercado",
                                        "Alameda dos Ipês", "Rua da Estação",  "Travessa do Sol",
                                        "Rua Boa Vista"};
    static const QStringList english{"Market Street", "Station Road",  "Garden Lane", "Harbour Avenue",
                                     "Old Town Road", "Museum Street", "Park Avenue"};
    constexpr int STREETS_PER_DEGREE = 1000;
    constexpr int HOUSES_PER_DEGREE = 50'000;
    constexpr int HOUSES_PER_STREET = 900;
    // Latitude picks the street and longitude the house. For -23.55 and -46.633, the street is
    // 23550 % 7 = 2, "Rua do Mercado" or "Garden Lane", and the house is 2331650 % 900 + 1 = 651.
    // The added 1 keeps house numbers within 1 to 900.
    const int street = qRound(std::abs(latitude) * STREETS_PER_DEGREE);
    const QString house =
        QString::number(qRound(std::abs(longitude) * HOUSES_PER_DEGREE) % HOUSES_PER_STREET + 1);
    if (city.country == u"Brasil" || city.country == u"Portugal")
        return portuguese[street % portuguese.size()] + ", " + house + ", " + city.name;
    return house + ' ' + english[street % english.size()] + ", " + city.name;
}

const QMap<int, QString>& languages()
{
    static const QMap<int, QString> names{
        {2, "English"},  {3, "Spanish"},   {4, "French"},   {5, "German"},  {6, "Portuguese"},
        {7, "Italian"},  {8, "Dutch"},     {9, "Mandarin"}, {10, "Hindi"},  {11, "Russian"},
        {12, "Bengali"}, {13, "Japanese"}, {14, "Punjabi"}, {15, "Turkish"}};
    return names;
}

const QMap<int, QString>& interests()
{
    // Ids may have gaps, as at 11, so look them up by key and not by position.
    static const QMap<int, QString> names{{2, "Local Culture"},
                                          {3, "Nature"},
                                          {4, "Sports & Outdoor"},
                                          {5, "Gastronomy"},
                                          {6, "Photography"},
                                          {7, "History"},
                                          {8, "Arts & Design"},
                                          {9, "Shopping & Street Markets"},
                                          {10, "Kids"},
                                          {12, "Sightseeing"},
                                          {13, "LGBT"},
                                          {14, "Wine & Spirits"}};
    return names;
}

bool isTipCategory(int id)
{
    static const QList<int> categories{2, 10, 11, 12, 13, 14, 15, 16, 17, TRAP_CATEGORY, 19};
    return categories.contains(id);
}

} // namespace sandbox
