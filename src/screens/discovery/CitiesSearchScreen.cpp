/*
 * Filters the profile's cities by the typed text and keeps the cards in step with the matches.
 * Each search stores its text and its sorted result in the profile, and the next visit starts from
 * that text.
 */
#include "screens/discovery/CitiesSearchScreen.h"

#include "model/UserProfile.h"
#include "model/city/CityNames.h"
#include "screens/discovery/CityCard.h"

void CitiesSearchScreen::initialize()
{
    BaseScreen::initialize();
    UserProfile& user = UserProfile::user();
    user.cityManager.filterMin = 0;
    setTitle("CITY SEARCH");

    // The text is set before the signal is connected, so the stored search runs once, and runs
    // even if it is shorter than the minimum.
    _input.setText(user.search);
    startSearch();
    connect(&_input, &TextField::textChanged, this, &CitiesSearchScreen::onChangeInput);
}

void CitiesSearchScreen::onChangeInput()
{
    // Too short a text clears the cards but leaves the last search in the profile.
    if (_input.text().size() < MIN_SEARCH_LENGTH)
        _cards.clear();
    else
        startSearch();
}

void CitiesSearchScreen::startSearch()
{
    UserProfile& user = UserProfile::user();
    user.search = _input.text();
    user.tempCity3 = CityNames::matching(user.tempCity, user.search);
    // `showCards` relies on this order.
    std::ranges::sort(user.tempCity3, {}, &CityVO::name);
    showCards(user.tempCity3);
}

/// A city that still matches keeps its card, so that its picture doesn't blink at every letter.
void CitiesSearchScreen::showCards(const QList<CityVO>& sortedCities)
{
    // Walks the cards and the cities side by side, both sorted by name. With cards A, C, D and
    // cities A, B, D, it keeps A, inserts B before C, then removes C and keeps D.
    const auto nameAt = [this](int index) { return _cards.at<CityCard>(index)->name(); };
    int index = 0;
    for (const CityVO& city : sortedCities) {
        while (index < _cards.count() && nameAt(index) < city.name)
            _cards.removeAt(index);
        if (index == _cards.count() || nameAt(index) != city.name)
            _cards.insert(index, new CityCard(city, SHOW_CITY, this));
        ++index;
    }
    // The cards left over come after the last match.
    while (index < _cards.count())
        _cards.removeAt(index);
}
