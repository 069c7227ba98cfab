// The fixed tables: cities, languages, interests and tip categories.
#pragma once

#include <QList>
#include <QMap>
#include <QString>

namespace sandbox {

struct City
{
    int id;
    QString name;
    QString slug;
    QString country;
    int countryId;
    double latitude;
    double longitude;
    /// The picture's file name, without percent escapes.
    QString picture;
};

[[nodiscard]] const QList<City>& cities();

/// Null when no city has that value: `findCity(&City::slug, slug)`.
template <typename T>
[[nodiscard]] const City* findCity(T City::*member, const std::type_identity_t<T>& value)
{
    const auto found = std::ranges::find(cities(), value, member);
    return found == cities().end() ? nullptr : &*found;
}

[[nodiscard]] const City& nearestCity(double latitude, double longitude);

/// A made-up street and number, always the same for the same spot.
[[nodiscard]] QString streetAddress(const City& city, double latitude, double longitude);

/// English names by id.
[[nodiscard]] const QMap<int, QString>& languages();
[[nodiscard]] const QMap<int, QString>& interests();

constexpr int TRAP_CATEGORY = 18;
[[nodiscard]] bool isTipCategory(int id);

} // namespace sandbox
