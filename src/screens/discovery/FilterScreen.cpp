/*
 * Copies the session's filter into the controls at initialization and copies the controls back
 * when the user applies them. PriceRange converts between prices and slider knobs in both
 * directions.
 */
#include "screens/discovery/FilterScreen.h"

#include "model/UserProfile.h"
#include "screens/discovery/PriceRange.h"

void FilterScreen::initialize()
{
    BaseScreen::initialize();
    setTitle("SELECT FILTER OPTIONS");
    connect(&_slider, &DoubleSlider::change, this, &FilterScreen::priceChanged);

    const CityNavigationManager& manager = UserProfile::user().cityManager;
    // A stored minimum of 0 means that no filter is set, so the slider then keeps its own starting
    // position.
    if (manager.filterMin != 0)
        _slider.setValue(PriceRange{manager.filterMin, manager.filterMax}.knobs());
    _languages.setTicked(manager.filterLanguages);
    _interests.setTicked(manager.filterInterest);
}

QString FilterScreen::priceLabel() const
{
    const PriceRange prices = PriceRange::at(_slider.value());
    return QString("Min Price $%1 - $%2 Max Price").arg(prices.min).arg(prices.max);
}

void FilterScreen::applyFilters()
{
    CityNavigationManager& manager = UserProfile::user().cityManager;
    const PriceRange prices = PriceRange::at(_slider.value());
    manager.filterMin = prices.min;
    manager.filterMax = prices.max;
    manager.filterLanguages = _languages.ticked();
    manager.filterInterest = _interests.ticked();
    // Takes no arguments, so the four filter fields have to be written before it runs.
    manager.applyFilter();
    dispatchEvent(BACK);
}
