/*
 * Enters the looks of lists, their rows and their group headers and footers into the style
 * registry. `row` builds a complete row style from an image stem and a stretch grid, and
 * `pickerRow` and `inset` take a finished style by value and return a changed copy. The method
 * makes the plain row first, because the default row, the picker row and the padding of the group
 * headers and footers are all derived from it.
 */
#include "theme/styles/Shorthand.h"

using namespace styles;

namespace {

/// Its images are "<stem>-up-skin" and "<stem>-selected-skin".
Style row(const QString& stem, QRect grid)
{
    // Used for both the pressed and the selected state, so a row takes on its selected look as
    // soon as it is pressed. For the stem "list-item" this is "list-item-selected-skin".
    const Skin selected{stem + "-selected-skin", grid};
    return {.skin = {.up = {stem + "-up-skin", grid}, .down = selected, .selected = selected},
            .format = {.up = Base::largeLightElementFormat,
                       .down = Base::largeDarkElementFormat,
                       .disabled = Base::largeDisabledElementFormat,
                       .selected = Base::largeDarkElementFormat},
            .size = GRID,
            .padding = sidePadding(WIDE_GUTTER, GUTTER),
            .gap = GUTTER,
            .touchSize = GRID,
            .alignment = Qt::AlignLeft};
}

/// Only a tick tells the chosen row from the others.
Style pickerRow(Style style)
{
    // `style` is a copy, so emptying these optional states leaves the caller's row as it was. The
    // pressed skin and format stay, and a picker row still changes while it is held down.
    style.skin.selected.reset();
    style.format.selected.reset();
    style.icon = {"picker-list-item-selected-icon"};
    style.iconAtEnd = true;
    // The icon is set for the first state, which is not tied to selection, so this flag is what
    // keeps the tick off the other rows.
    style.iconOnlyWhenSelected = true;
    // Brings the tick closer to the edge: `row` had set the right padding to GUTTER. The left
    // padding is left alone, so the text still lines up with other rows.
    style.padding.setRight(SMALL_GUTTER);
    return style;
}

// Drops the background fill and sets the size to that of a control; format, padding and alignment
// carry over from the style passed in.
Style inset(Style headerOrFooter)
{
    headerOrFooter.skin = {};
    headerOrFooter.size = CONTROL;
    return headerOrFooter;
}

} // namespace

void StyleRegistry::addListStyles()
{
    const Style list{.skin = {plainFill(Base::LIST_BACKGROUND_COLOR)}, .size = GRID};
    add(Look::ListBox, {{DEFAULT, list}});
    // The inset list has no fill of its own and is padded on all four sides, so its rows stand in
    // from the edge.
    add(Look::GroupedListBox,
        {{DEFAULT, list}, {"inset-grouped-list", {.size = GRID, .padding = SMALL_PADDING}}});
    // The frame of its pop-up on a phone.
    add(Look::PickerList,
        {{DEFAULT, {.skin = {backgroundSkin("background-skin")}, .size = GRID, .padding = SMALL_PADDING}}});

    const Style plainRow = row("list-item", Base::ITEM_RENDERER_SCALE9_GRID);
    // The icon position is set on a copy, so it applies to the default row and not to the picker
    // and inset rows made from the same `plainRow`.
    add(Look::ListRow, {
                           {DEFAULT, varied(plainRow,
                                            [](Style& style) {
                                                style.iconPosition = {400, 20};
                                            })},
                           {"picker-list-item-renderer", pickerRow(plainRow)},
                           {"grouped-list-inset-item-renderer", plainRow},
                           {"grouped-list-inset-first-item-renderer",
                            row("list-inset-item-first", Base::INSET_ITEM_RENDERER_FIRST_SCALE9_GRID)},
                           {"grouped-list-inset-last-item-renderer",
                            row("list-inset-item-last", Base::INSET_ITEM_RENDERER_LAST_SCALE9_GRID)},
                           {"grouped-list-inset-single-item-renderer",
                            row("list-inset-item-single", Base::INSET_ITEM_RENDERER_SINGLE_SCALE9_GRID)},
                       });

    // Taking the padding from the row makes header text start at the same left edge as row text. A
    // change to the side padding in `row` therefore moves headers and footers too.
    const Style header{.skin = {plainFill(Base::GROUPED_LIST_HEADER_BACKGROUND_COLOR)},
                       .format = LIGHT_UI_FORMATS,
                       .padding = plainRow.padding,
                       .alignment = Qt::AlignLeft};
    const Style footer{.skin = {plainFill(Base::GROUPED_LIST_FOOTER_BACKGROUND_COLOR)},
                       .format = {.up = Base::lightElementFormat, .disabled = Base::disabledElementFormat},
                       .padding = plainRow.padding};
    add(Look::GroupHeader, {
                               {DEFAULT, header},
                               {"grouped-list-footer-renderer", footer},
                               {"grouped-list-inset-header-renderer", inset(header)},
                               {"grouped-list-inset-footer-renderer", inset(footer)},
                           });
}
