// The filter's range of half-day fees in US dollars, and where it puts the slider's knobs.
#pragma once

#include "corbel/ui/DoubleSlider.h"

struct PriceRange
{
    [[nodiscard]] static PriceRange at(DoubleSlider::Value knobs);
    /// `at` gives the same prices back.
    [[nodiscard]] DoubleSlider::Value knobs() const;

    int min = 0;
    int max = 0;
};
