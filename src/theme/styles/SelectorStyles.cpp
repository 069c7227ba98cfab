/*
 * Enters the looks of controls that show a choice, a position or progress into the style registry.
 * `tickable` gives check boxes and radio buttons their common shape from an image stem, and the
 * method then adjusts the radio and the toggle switch on local copies before adding them. Such
 * changes must come before the `add` call that receives the style.
 */
#include "theme/styles/Shorthand.h"

using namespace styles;

namespace {

constexpr int TAB_OVERLAP = 14;

/// The "selected-down" image is the empty box or ring: it also shows while nothing is selected.
Style tickable(const QString& stem, const PerState<TextFormat>& format)
{
    const QString empty = stem + "-selected-down-icon";
    return {.format = format,
            .icon = {.up = empty,
                     .selected = stem + "-selected-up-icon",
                     .selectedDown = empty,
                     .selectedDisabled = stem + "-selected-disabled-icon"},
            .size = CONTROL,
            .gap = SMALL_GUTTER,
            .touchSize = GRID,
            .alignment = Qt::AlignLeft};
}

} // namespace

void StyleRegistry::addSelectorStyles()
{
    add(Look::Check, {{DEFAULT, tickable("check", LIGHT_UI_FORMATS)}});

    // Passes a single format, so the radio has no disabled text format, unlike the check box.
    Style radio = tickable("radio", {Base::grayElementFormat});
    // `tickable` leaves the disabled icon unset. Borrowing the selected one makes a disabled radio
    // show the same icon whether it is selected or not.
    radio.icon.disabled = radio.icon.selectedDisabled;
    add(Look::Radio, {{DEFAULT, radio}});

    // Starts from a copy of the shared formats, to which the two selected states are added.
    Style toggleSwitch{.format = LIGHT_UI_FORMATS};
    toggleSwitch.format.selected = Base::selectedUIElementFormat;
    toggleSwitch.format.selectedDisabled = Base::lightUIDisabledElementFormat;
    add(Look::ToggleSwitch, {{DEFAULT, toggleSwitch}});

    const Style pageIndicator{
        .icon = {.up = "page-indicator-normal-skin", .selected = "page-indicator-selected-skin"},
        .padding = SMALL_PADDING,
        .gap = SMALL_GUTTER,
        .touchSize = {2 * Base::smallControlSize, 2 * Base::smallControlSize}};
    add(Look::PageIndicator, {{DEFAULT, pageIndicator}});

    add(Look::ProgressBar,
        {{DEFAULT, {.skin = trackSkins(), .size = {Base::wideControlSize, Base::smallControlSize}}}});
    // The negative gap makes neighbours overlap: if a tab 100 wide starts at 0, the next one
    // starts at 86.
    add(Look::TabBar, {{DEFAULT, {.gap = -TAB_OVERLAP}}});
}
