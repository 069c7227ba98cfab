// Edits the open city's filter: a price range, languages and interests. Nothing is kept until it is applied.
#pragma once

#include "components/profile/CheckList.h"
#include "corbel/ui/DoubleSlider.h"
#include "screens/base/BaseScreen.h"

// Holds one edit in a slider and two check lists, which applyFilters() reads. The price label is
// not stored: each read works it out from the slider.
class FilterScreen : public BaseScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the shell")
    Q_PROPERTY(DoubleSlider* slider READ slider CONSTANT)
    Q_PROPERTY(QString priceLabel READ priceLabel NOTIFY priceChanged)
    Q_PROPERTY(CheckList* languages READ languages CONSTANT)
    Q_PROPERTY(CheckList* interests READ interests CONSTANT)

public:
    void initialize() override;

    [[nodiscard]] DoubleSlider* slider() { return &_slider; }
    [[nodiscard]] QString priceLabel() const;
    [[nodiscard]] CheckList* languages() { return &_languages; }
    [[nodiscard]] CheckList* interests() { return &_interests; }

    Q_INVOKABLE void applyFilters();

signals:
    // Passed on from the slider's change signal by the connection in initialize(). Without it the
    // view would keep showing the label it read first.
    void priceChanged();

private:
    DoubleSlider _slider{this};
    CheckList _languages{ENUMS::LANGUAGES, this};
    CheckList _interests{ENUMS::INTEREST, this};
};
