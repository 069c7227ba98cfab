/*
 * Enters the text styles of labels, text renderers and HTML text into the style registry. Three
 * helpers build a Style that holds nothing but a text format: `bold` and `regular` take a size and
 * a colour, while `text` takes ready formats from the theme and may add a disabled one. The tables
 * then map style names to these results, and entries that need a special colour or size give it on
 * the spot.
 */
#include "theme/styles/Shorthand.h"

using namespace styles;

namespace {

constexpr int SMALL = Base::smallFontSize;
constexpr int REGULAR = Base::regularFontSize;
constexpr int LARGE = Base::largeFontSize;
constexpr int EXTRA_LARGE = Base::extraLargeFontSize;

constexpr QRgb PURPLE = Base::LIGHT_TEXT_COLOR;
constexpr QRgb TEAL = Base::SELECTED_TEXT_COLOR;
constexpr QRgb GRAY = 0x4F4F4F;
constexpr QRgb WHITE = 0xFFFFFF;

// The outer braces stand for the PerState and the inner ones for its first format. The other
// states stay unset, so these labels carry no disabled format of their own.
Style bold(int size, QRgb color)
{
    return {.format = {{Face::Bold, size, color}}};
}

Style regular(int size, QRgb color)
{
    return {.format = {{Face::Regular, size, color}}};
}

// Without a second argument the disabled format stays empty, as for the text renderers below.
Style text(TextFormat enabled, std::optional<TextFormat> disabled = {})
{
    return {.format = {.up = enabled, .disabled = disabled}};
}

} // namespace

void StyleRegistry::addLabelStyles()
{
    // Go by the arguments, not by the key, when changing an entry: "white_label" is regular at
    // LARGE, while "white_regular_label" is bold at REGULAR. The key ending in three l's is an
    // entry of its own, with a thinner face and a lighter gray than the one with two. Sizes
    // written as REGULAR plus or minus a number follow the base size when that changes. A key may
    // also recur under another Look: "panel_value" names a text input style too.
    add(Look::Label,
        {
            {DEFAULT, text(Base::grayElementFormat, Base::disabledElementFormat)},
            {"heading-label", text(Base::largeLightElementFormat, Base::largeDisabledElementFormat)},
            {"detail-label", text(Base::smallLightElementFormat, Base::smallDisabledElementFormat)},
            {"green_label", bold(SMALL, TEAL)},
            {"green_large_label", bold(EXTRA_LARGE, TEAL)},
            {"gray_label", bold(SMALL, GRAY)},
            {"gray_label_light", bold(SMALL, 0xA0A0A0)},
            {"gray_regular_label", bold(REGULAR, GRAY)},
            {"gray_regular_label_html", bold(REGULAR + 5, GRAY)},
            {"gray_regular_label_small", bold(REGULAR - 1, GRAY)},
            {"gray_regular_label_smalll", regular(REGULAR - 1, 0x7E7E7E)},
            {"gray_regular_big", bold(REGULAR + 2, GRAY)},
            {"gray_big", bold(REGULAR + 10, GRAY)},
            {"red_label", bold(REGULAR, 0xFF0000)},
            {"status_none_label", bold(SMALL, Base::GRAY_TEXT_COLOR)},
            {"status_new_label", bold(SMALL, 0x005E7C)},
            {"status_cancelled_label", bold(SMALL, 0xB42323)},
            {"status_paid_label", bold(SMALL, 0x1F951D)},
            {"status_unfinished_label", bold(SMALL, 0xFB9613)},
            {"purple_label", bold(SMALL, PURPLE)},
            {"purple_medium_label", bold(REGULAR, PURPLE)},
            {"purple_large_label", bold(LARGE, PURPLE)},
            {"purple_title_label_bold", bold(LARGE + 30, 0x53435E)},
            {"white_label", regular(LARGE, WHITE)},
            {"white_regular_label", bold(REGULAR, WHITE)},
            {"white_large_label", bold(LARGE, WHITE)},
            {"panel_label", bold(LARGE, GRAY)},
            {"panel_value", bold(LARGE, TEAL)},
            {"panel_link", bold(LARGE, 0x4F006E)},
            {"messageNothing", regular(REGULAR, GRAY)},
            {"item_header", regular(LARGE, WHITE)},
            {"item_text", regular(SMALL, WHITE)},
        });

    add(Look::TextRenderer, {
                                {DEFAULT, text(Base::grayElementFormat)},
                                {"alert-message", text(Base::lightElementFormat)},
                                {"item-renderer-accessory-label", text(Base::lightElementFormat)},
                                {"item-renderer-icon-label", text(Base::lightElementFormat)},
                            });

    // Unlike the labels, this look sets a size as well, 480 wide and 40 high.
    add(Look::HtmlText, {{DEFAULT, {.format = {{Face::Html, 14, 0x505050}}, .size = {480, 40}}}});
}
