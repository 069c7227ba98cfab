/*
 * Builds the looks of single-line inputs, text areas and scrolling text and enters them into the
 * style registry. Small helpers turn image names into skins and a size with two colours into text
 * formats, and `input` and `smallInput` join these to a full Style. The method then fills one
 * table per Look, and a named variant differs from its neighbours mostly in the arguments it gives
 * to the helpers.
 */
#include "theme/styles/Shorthand.h"

using namespace styles;

namespace {

constexpr QRgb TYPED_GRAY = Base::GRAY_TEXT_COLOR;
constexpr int TRAILING_PADDING = 50;

// The skins fill PerState by position, so their order here must match the order of its first
// fields. All three share one grid, which means that their images must stretch in the same places.
PerState<Skin> skins(QRect grid, const char* resting, const char* focused, const char* disabled)
{
    return {Skin{resting, grid}, Skin{focused, grid}, Skin{disabled, grid}};
}

// Both states keep the same face and size, so disabling an input changes the colour of its text
// but not its layout.
PerState<TextFormat> editor(int size, QRgb color, QRgb disabledColor)
{
    return {.up = {Face::Device, size, color}, .disabled = TextFormat{Face::Device, size, disabledColor}};
}

// The right padding of 50 against a small gutter on the left keeps typed text clear of the right
// end of the box.
Style input(const PerState<Skin>& skin, const PerState<TextFormat>& format)
{
    return {.skin = skin,
            .format = format,
            .size = {Base::wideControlSize, Base::controlSize},
            .padding = sidePadding(SMALL_GUTTER, TRAILING_PADDING),
            .gap = SMALL_GUTTER,
            .touchSize = GRID,
            .alignment = Qt::AlignLeft};
}

// The resting image also serves as the disabled one and both text colours are equal, so a disabled
// small input looks like one at rest.
Style smallInput(const char* resting, const char* focused, int fontSize)
{
    return {.skin = skins(Base::DEFAULT_SCALE9_GRID, resting, focused, resting),
            .format = editor(fontSize, TYPED_GRAY, TYPED_GRAY),
            .size = {160, 32},
            .padding = SMALL_PADDING,
            .gap = SMALL_GUTTER,
            .alignment = Qt::AlignLeft};
}

} // namespace

void StyleRegistry::addInputStyles()
{
    // Varies the resting image alone; the focused and disabled images are the same for the looks
    // built with it.
    const auto focusable = [](const char* resting) {
        return skins(Base::DEFAULT_SCALE9_GRID, resting, "background-focused-skin",
                     "background-disabled-skin");
    };
    // The resting image here is also the focused one, so focus does not change the background of a
    // standard input.
    const Style standard =
        input(focusable("background-focused-skin"),
              editor(Base::regularFontSize, Base::LIGHT_TEXT_COLOR, Base::SELECTED_TEXT_COLOR));
    // A copy, so that the icon set next stays out of `standard`, which is entered under DEFAULT.
    Style search = standard;
    search.icon = {.up = "search-icon", .disabled = "search-icon-disabled"};
    // Resting and disabled share an image; the sign-up input shows that it is disabled by its text
    // colour, which turns to TYPED_GRAY.
    const auto signUpSkins =
        skins(Base::ROUNDED_SCALE9_GRID, "alternative-background-inset-skin",
              "alternative-background-focused-skin", "alternative-background-inset-skin");
    const auto panelSkins = skins(Base::ROUNDED_SCALE9_GRID, "background-lightgray-rounded",
                                  "background-gray-rounded", "background-popup-skin");

    add(Look::TextInput,
        {
            {DEFAULT, standard},
            {"search-text-input", search},
            {"signup_input",
             input(signUpSkins, editor(Base::regularFontSize, Base::LIGHT_TEXT_COLOR, TYPED_GRAY))},
            {"panel_value", input(panelSkins, editor(Base::regularFontSize, TYPED_GRAY, TYPED_GRAY))},
            {"comment_value", input(panelSkins, editor(32, 0x006770, Base::DISABLED_TEXT_COLOR))},
            {"small_input",
             smallInput("background-inset-skin", "background-focused-skin", Base::regularFontSize)},
            {"small_input2", smallInput("background-inset-skin-square", "background-focused-skin-square",
                                        Base::smallFontSize)},
            {"numeric-stepper-text-input",
             {.skin = focusable("background-skin"),
              .format = LIGHT_UI_FORMATS,
              .size = CONTROL,
              .padding = SMALL_PADDING,
              .gap = SMALL_GUTTER,
              .touchSize = GRID}},
        });

    // Shared by the text area and the scroll text, so that a long text looks alike whether it can
    // be edited or just read.
    const PerState<TextFormat> scrollText{.up = Base::scrollTextTextFormat,
                                          .disabled = Base::scrollTextDisabledTextFormat};
    const Style textArea{.skin = focusable("background-inset-skin"),
                         .format = scrollText,
                         .size = {Base::wideControlSize, 2 * Base::controlSize},
                         .padding = SMALL_PADDING,
                         .alignment = Qt::AlignLeft};
    add(Look::TextArea, {{DEFAULT, textArea}});
    // The bottom margin, last in the list, is wider than the others by one small gutter.
    add(Look::ScrollText,
        {{DEFAULT, {.format = scrollText, .padding = {GUTTER, GUTTER, WIDE_GUTTER, GUTTER}}}});
}
