/*
 * Keeps the centres of two knobs in track units and holds a dragged knob within its limits.
 */
#include "corbel/ui/DoubleSlider.h"

#include <algorithm>

namespace {

/// Also the least distance between the knobs' centres.
constexpr qreal HALF_KNOB = DoubleSlider::KNOB_SIZE / 2;

} // namespace

void DoubleSlider::setValue(Value value)
{
    _leftX = value.left * TRACK_LENGTH;
    _rightX = value.right * TRACK_LENGTH;
    updateBarPosition();
}

void DoubleSlider::dragLeftKnob(qreal stageX)
{
    // With the right knob at 100, a drag to 110 asks for 94 and gets 84.
    _leftX = std::max(TRACK_X, std::min(stageX - HALF_KNOB, _rightX - HALF_KNOB));
    updateBarPosition();
}

void DoubleSlider::dragRightKnob(qreal stageX)
{
    _rightX = std::min(TRACK_LENGTH, std::max(stageX - HALF_KNOB, _leftX + HALF_KNOB));
    updateBarPosition();
}
