#include "screens/discovery/PriceRange.h"

#include <cmath>

namespace {

// What each knob would stand for at the very start of the track.
constexpr int MIN_BASE = 30;
constexpr int MAX_BASE = 34;
constexpr double DOLLARS_PER_TRACK = 216;
/// Keeps a whole price that floating point renders as 90.999... from being cut to 90.
constexpr double ROUNDING_SLACK = 1e-6;

int dollars(double fraction)
{
    return int(std::floor(fraction * DOLLARS_PER_TRACK + ROUNDING_SLACK));
}

} // namespace

PriceRange PriceRange::at(DoubleSlider::Value knobs)
{
    return {MIN_BASE + dollars(knobs.left), MAX_BASE + dollars(knobs.right)};
}

DoubleSlider::Value PriceRange::knobs() const
{
    return {(min - MIN_BASE) / DOLLARS_PER_TRACK, (max - MAX_BASE) / DOLLARS_PER_TRACK};
}
