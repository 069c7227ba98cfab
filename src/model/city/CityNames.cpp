/*
 * Compares names in lower case, first as they are and then with one accented letter at a time made
 * plain.
 */
#include "model/city/CityNames.h"

namespace {

// The two lists are paired by position, so they must keep the same length and order.
constexpr QStringView SPECIAL_CHARS = u"ãâéêíóõôúç";
constexpr QStringView BASIC_CHARS = u"aaeeiooouc";

} // namespace

bool CityNames::matches(const QString& name, const QString& text)
{
    if (text.isEmpty())
        return false;
    const QString lowerName = name.toLower();
    const QString wanted = text.toLower();
    if (lowerName.contains(wanted))
        return true;

    for (qsizetype pair = 0; pair < SPECIAL_CHARS.size(); ++pair) {
        // Each pair starts again from the untouched name. For "são gonçalo" and "goncalo", the ã
        // pair gives "sao gonçalo" and fails; the ç pair gives "são goncalo" and matches.
        const qsizetype first = lowerName.indexOf(SPECIAL_CHARS[pair]);
        if (first >= 0 && QString(lowerName).replace(first, 1, BASIC_CHARS[pair]).contains(wanted))
            return true;
    }
    return false;
}

QList<CityVO> CityNames::matching(const QList<CityVO>& cities, const QString& text)
{
    QList<CityVO> found = cities;
    found.removeIf([&](const CityVO& city) { return !matches(city.name, text); });
    return found;
}
