// Finds a city by its name, as the user types it or as the device's position gives it.
#pragma once

#include "kit/Fields.h"
#include "kit/ObjectListModel.h"
#include "screens/base/BaseScreen.h"
#include "screens/discovery/LocalityFinder.h"

// Both ways of naming a city meet in one text field: the user types into it, and the finder's
// callback writes the locality it reports there. Leaving the screen cancels the finder.
class CitiesSearchScreen : public BaseScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the shell")
    Q_PROPERTY(TextField* input READ input CONSTANT)
    Q_PROPERTY(ObjectListModel* cards READ cards CONSTANT)

public:
    static inline const QString SHOW_CITY = "city";
    static constexpr int MIN_SEARCH_LENGTH = 3;

    void initialize() override;
    void onLeave() override { _finder.cancel(); }

    [[nodiscard]] TextField* input() { return &_input; }
    [[nodiscard]] ObjectListModel* cards() { return &_cards; }

    Q_INVOKABLE void onUseCurrentButtonClick() { _finder.start(); }

private:
    void onChangeInput();
    void startSearch();
    void showCards(const QList<CityVO>& sortedCities);

    TextField _input{this};
    ObjectListModel _cards{this};
    // Declared after _input because its callback writes there: members are destroyed in reverse
    // order, so the field outlives the finder.
    LocalityFinder _finder{[this](const QString& locality) { _input.setText(locality); }};
};
