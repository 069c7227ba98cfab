/*
 * Fills in the styles of buttons, of button groups and of the parts that are styled as buttons:
 * thumbs, tracks and the progress fill. Small helpers build the skins for each state, button()
 * adds the common format, size, padding and touch area, and the special buttons change fields of
 * its result. addButtonStyles() then enters them all by name. PerState::in() resolves the states
 * left out here, so what a helper omits shapes the look as much as what it sets.
 */
#include "theme/styles/Shorthand.h"

using namespace styles;

namespace {

// With no format for down or selected, the text keeps that of `up` in both.
Style button(const PerState<Skin>& skins, QMargins padding = sidePadding(GUTTER, GUTTER))
{
    return {.skin = skins,
            .format = {.up = Base::darkUIElementFormat, .disabled = Base::darkUIDisabledElementFormat},
            .size = CONTROL,
            .padding = padding,
            .gap = SMALL_GUTTER,
            .touchSize = GRID};
}

/// The skins of a button that can also be a toggle.
PerState<Skin> toggleSkins(const char* up, const char* down, const char* disabled)
{
    // There is no selectedDown, so a selected toggle keeps its selected skin while pressed.
    // Without selectedDisabled, a disabled one would keep it too.
    return {.up = buttonSkin(up),
            .down = buttonSkin(down),
            .disabled = buttonSkin(disabled),
            .selected = Skin{"button-selected-up-skin", Base::BUTTON_SELECTED_SCALE9_GRID},
            .selectedDisabled = Skin{"button-selected-disabled-skin", Base::BUTTON_SELECTED_SCALE9_GRID}};
}

PerState<Skin> pushSkins(const char* up, const char* down, const char* disabled)
{
    // The order is that of PerState's members: up, down, disabled. With no selected skin,
    // selecting such a button leaves its skin as it was.
    return {buttonSkin(up), buttonSkin(down), buttonSkin(disabled)};
}

PerState<Skin> arrowSkins(const QString& stem, qreal first, qreal second)
{
    // The grid has no height, which makes a three-slice image. With 24 and 6, the stem
    // "button-back" gives "button-back-up-skin", which stretches sideways between 24 and 30 only.
    const auto skin = [&](const char* state) { return Skin{stem + state, {first, 0, second, 0}}; };
    return {skin("-up-skin"), skin("-down-skin"), skin("-disabled-skin")};
}

Style quietButton()
{
    // `up` stays a skin without an image, and so does the disabled state, which falls back to it.
    // Selected and disabled together fall back to the selected skin.
    Style style = button({.down = buttonSkin("button-down-skin"),
                          .selected = Skin{"button-selected-up-skin", Base::BUTTON_SELECTED_SCALE9_GRID}});
    // Light formats serve the states without an image behind the text, dark ones those with a
    // button skin. selectedDisabled needs its own entry, or it would take the format of
    // `selected`.
    style.format = {.up = Base::lightUIElementFormat,
                    .down = Base::darkUIElementFormat,
                    .disabled = Base::lightUIDisabledElementFormat,
                    .selected = Base::darkUIElementFormat,
                    .selectedDisabled = Base::darkUIDisabledElementFormat};
    return style;
}

Style groupButton()
{
    Style style = button(toggleSkins("button-up-skin", "button-down-skin", "button-disabled-skin"));
    style.format = {.up = Base::largeUIDarkElementFormat, .disabled = Base::largeUIDarkDisabledElementFormat};
    style.size = GRID;
    return style;
}

Style pickerButton()
{
    // The down skin also serves the disabled state, so the icon is what tells a disabled picker
    // from a pressed one.
    Style style = button(toggleSkins("button-call-to-action-up-skin", "button-call-to-action-down-skin",
                                     "button-call-to-action-down-skin"));
    style.icon = {.up = "picker-list-icon", .disabled = "picker-list-icon-disabled"};
    style.gap = GUTTER;
    style.alignment = Qt::AlignLeft;
    style.iconAtEnd = true;
    return style;
}

Style tab()
{
    // Also used as the touch area, so a tab of this size, 88 by 30, gets no extra room for touches
    // around it.
    constexpr QSize SIZE{Base::gridSize, 30};
    const auto skin = [](const char* image) { return Skin{image, Base::TAB_SCALE9_GRID}; };
    // A disabled tab that isn't selected has no entries of its own and looks like an enabled one.
    // A selected tab goes back to the up skin when disabled; without that entry it would keep the
    // selected skin.
    return {
        .skin = {.up = skin("tab-up-skin"),
                 .down = skin("tab-down-skin"),
                 .selected = skin("tab-selected-skin"),
                 .selectedDisabled = skin("tab-up-skin")},
        .format = {.up = Base::darkUIElementFormat, .selectedDisabled = Base::darkUIDisabledElementFormat},
        .size = SIZE,
        .padding = {5, 2, 5, 2},
        .touchSize = SIZE};
}

} // namespace

void StyleRegistry::addButtonStyles()
{
    // Disabled, it shows the down skin, where groupButton() has a separate skin for that state.
    const Style standard = button(toggleSkins("button-up-skin", "button-down-skin", "button-down-skin"));
    // Disabled, it serves as a title, so it must not look any different.
    const Style callToAction = button(pushSkins(
        "button-call-to-action-up-skin", "button-call-to-action-down-skin", "button-call-to-action-up-skin"));
    const Style back =
        button(arrowSkins("button-back", Base::BACK_BUTTON_SCALE3_REGION1, Base::BACK_BUTTON_SCALE3_REGION2),
               sidePadding(WIDE_GUTTER, GUTTER));
    const Style forward = button(arrowSkins("button-forward", Base::FORWARD_BUTTON_SCALE3_REGION1,
                                            Base::FORWARD_BUTTON_SCALE3_REGION2),
                                 sidePadding(GUTTER, WIDE_GUTTER));

    // Each name gets its own copy of a style, so names that share one, such as "forward-button"
    // and "button_green", still get separate looks from SOLKTheme::look(). The alert button is the
    // standard one at twice its width.
    add(Look::Button,
        {
            {DEFAULT, standard},
            {"call-to-action-button", callToAction},
            {"danger-button",
             button(pushSkins("button-danger-up-skin", "button-danger-down-skin", "button-disabled-skin"))},
            {"quiet-button", quietButton()},
            {"back-button", back},
            {"forward-button", forward},
            {"button_green", forward},
            {"button-group-button", groupButton()},
            {"alert-button-group-button", varied(standard, [](Style& style) { style.size.rwidth() *= 2; })},
            {"numeric-stepper-decrement-button", callToAction},
            {"numeric-stepper-increment-button", callToAction},
            {"picker-list-button", pickerButton()},
            {"tab-bar-tab", tab()},
        });

    const Style thumb = button(pushSkins("button-up-skin", "button-down-skin", "button-disabled-skin"));
    const Style lyingTrack{.skin = trackSkins(), .size = {Base::wideControlSize, Base::controlSize}};
    // The lying track measures 308 by 58, so this one is 58 by 308.
    const Style standingTrack{.skin = trackSkins(), .size = lyingTrack.size.transposed()};
    // Carries two numbers: the stretching part starts at 5 and is 14 long. The horizontal thumb
    // uses the rectangle as it is; the vertical one takes the two as y and height, with no width.
    const QRect thumbSlices(Base::SCROLL_BAR_THUMB_REGION1, 0, Base::SCROLL_BAR_THUMB_REGION2, 0);

    // add() inserts without overwriting, so a name that the call above has already entered would
    // keep its first style. The switch's track is 58 * 5 / 2 = 145 wide; these are integers, so
    // the product has to come first, as 5 / 2 alone would be 2.
    add(Look::Button,
        {
            {"slider-thumb", thumb},
            {"toggle-switch-thumb", thumb},
            {"toggle-switch-on-track",
             {.skin = trackSkins(), .size = {Base::controlSize * 5 / 2, Base::controlSize}}},
            {"horizontal-slider-minimum-track", lyingTrack},
            {"horizontal-slider-maximum-track", lyingTrack},
            {"vertical-slider-minimum-track", standingTrack},
            {"vertical-slider-maximum-track", standingTrack},
            {"horizontal-simple-scroll-bar-thumb",
             {.skin = {{"horizontal-scroll-bar-thumb-skin", thumbSlices}}, .size = {SMALL_GUTTER, 0}}},
            {"vertical-simple-scroll-bar-thumb",
             {.skin = {{"vertical-scroll-bar-thumb-skin",
                        QRectF(0, thumbSlices.x(), 0, thumbSlices.width())}},
              .size = {0, SMALL_GUTTER}}},
            {"progress-bar-fill",
             {.skin = {.up = buttonSkin("button-up-skin"), .disabled = buttonSkin("button-disabled-skin")},
              .size = {Base::smallControlSize, Base::smallControlSize}}},
        });

    // A height of 0 leaves the height to the content, while the default group is 552 wide unless
    // its content needs more.
    add(Look::ButtonGroup, {
                               {DEFAULT, {.size = {Base::popUpFillSize, 0}, .gap = SMALL_GUTTER}},
                               {"alert-button-group", {.padding = SMALL_PADDING, .gap = SMALL_GUTTER}},
                           });
}
