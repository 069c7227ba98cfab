// The theme's fixed values: palette, dimensions, text formats and the grids that skins stretch on. Every
// size is in units of the stage.
#pragma once

#include "theme/TextFormat.h"

#include <QRect>

// Holds constants alone, so the style tables can read them without a theme object, while SOLKTheme
// inherits them and passes some on to QML. Colours and font sizes go into the text formats, and
// these go into the styles; the grids end up in Skin::grid, which tells what part of an image
// stretches.
struct BaseSOLKTheme
{
    // The colours carry no alpha bits. A QColor made from a QRgb ignores them and is opaque, so
    // translucency needs a value of its own, such as MODAL_OVERLAY_ALPHA.
    static constexpr QRgb PRIMARY_BACKGROUND_COLOR = 0xFCFBF6;
    static constexpr QRgb LIGHT_TEXT_COLOR = 0x564066;
    static constexpr QRgb GRAY_TEXT_COLOR = 0x383838;
    static constexpr QRgb DARK_TEXT_COLOR = 0xFCFBF6;
    static constexpr QRgb SELECTED_TEXT_COLOR = 0x00676E;
    static constexpr QRgb DISABLED_TEXT_COLOR = 0x0FF000;
    // The same as DARK_TEXT_COLOR, so on dark skins the text doesn't show that a control is
    // disabled; only its skin or icon can.
    static constexpr QRgb DARK_DISABLED_TEXT_COLOR = 0xFCFBF6;
    static constexpr QRgb LIST_BACKGROUND_COLOR = 0xEEEEEE;
    static constexpr QRgb GROUPED_LIST_HEADER_BACKGROUND_COLOR = 0x2E2A26;
    static constexpr QRgb GROUPED_LIST_FOOTER_BACKGROUND_COLOR = 0x2E2A26;
    static constexpr QRgb MODAL_OVERLAY_COLOR = 0x29241E;
    // Lets a fifth of the stage show through, where the drawer's 0.4 lets through three fifths.
    // SOLKTheme starts with this value and keeps it until setOverlay() is called.
    static constexpr qreal MODAL_OVERLAY_ALPHA = 0.8;
    static constexpr QRgb DRAWER_OVERLAY_COLOR = 0x29241E;
    static constexpr qreal DRAWER_OVERLAY_ALPHA = 0.4;

    static constexpr int gridSize = 88;
    static constexpr int smallGutterSize = 11;
    static constexpr int gutterSize = 22;
    static constexpr int controlSize = 58;
    static constexpr int smallControlSize = 22;
    static constexpr int popUpFillSize = 552;
    static constexpr int calloutBackgroundMinSize = 11;
    static constexpr int scrollBarGutterSize = 4;
    // Three grid cells and the two gutters between them: 3 * 88 + 2 * 22 = 308. The slider tracks
    // are this long.
    static constexpr int wideControlSize = 3 * gridSize + 2 * gutterSize;

    // TextFormat::font() sets these as pixel sizes, so they count units like the other dimensions,
    // not points.
    static constexpr int smallFontSize = 18;
    static constexpr int regularFontSize = 22;
    static constexpr int largeFontSize = 26;
    static constexpr int extraLargeFontSize = 36;

    // "Dark" formats go on dark skins and "light" ones on light skins.
    static constexpr TextFormat headerElementFormat{Face::Bold, extraLargeFontSize, LIGHT_TEXT_COLOR};
    static constexpr TextFormat darkUIElementFormat{Face::Bold, regularFontSize, DARK_TEXT_COLOR};
    static constexpr TextFormat darkUIDisabledElementFormat{Face::Bold, regularFontSize,
                                                            DARK_DISABLED_TEXT_COLOR};
    static constexpr TextFormat lightUIElementFormat{Face::Bold, regularFontSize, LIGHT_TEXT_COLOR};
    static constexpr TextFormat lightUIDisabledElementFormat{Face::Bold, regularFontSize,
                                                             DISABLED_TEXT_COLOR};
    // Its colour is also the one that SOLKTheme gives out as accentColor.
    static constexpr TextFormat selectedUIElementFormat{Face::Bold, regularFontSize, SELECTED_TEXT_COLOR};
    static constexpr TextFormat largeUIDarkElementFormat{Face::Bold, largeFontSize, DARK_TEXT_COLOR};
    static constexpr TextFormat largeUIDarkDisabledElementFormat{Face::Bold, largeFontSize,
                                                                 DARK_DISABLED_TEXT_COLOR};
    static constexpr TextFormat largeLightElementFormat{Face::Bold, largeFontSize, LIGHT_TEXT_COLOR};
    // Equal to largeUIDarkElementFormat in value, but a constant of its own: changing one leaves
    // the other as it is.
    static constexpr TextFormat largeDarkElementFormat{Face::Bold, largeFontSize, DARK_TEXT_COLOR};
    static constexpr TextFormat largeDisabledElementFormat{Face::Bold, largeFontSize, DISABLED_TEXT_COLOR};
    static constexpr TextFormat grayElementFormat{Face::Regular, regularFontSize, GRAY_TEXT_COLOR};
    static constexpr TextFormat lightElementFormat{Face::Regular, regularFontSize, LIGHT_TEXT_COLOR};
    static constexpr TextFormat disabledElementFormat{Face::Regular, regularFontSize, DISABLED_TEXT_COLOR};
    static constexpr TextFormat smallLightElementFormat{Face::Regular, smallFontSize, LIGHT_TEXT_COLOR};
    static constexpr TextFormat smallDisabledElementFormat{Face::Regular, smallFontSize, DISABLED_TEXT_COLOR};
    static constexpr TextFormat scrollTextTextFormat{Face::Device, regularFontSize, LIGHT_TEXT_COLOR};
    static constexpr TextFormat scrollTextDisabledTextFormat{Face::Device, regularFontSize,
                                                             DISABLED_TEXT_COLOR};

    // A grid gives x, y, width and height of the part that stretches. Here that is 10 to 22 both
    // ways; the first 10 units and whatever lies beyond 22 keep their size.
    static constexpr QRect DEFAULT_SCALE9_GRID{10, 10, 12, 12};
    static constexpr QRect ROUNDED_SCALE9_GRID{8, 8, 16, 16};
    static constexpr QRect BUTTON_SCALE9_GRID{5, 5, 50, 50};
    // Lies 3 units further in on each side than BUTTON_SCALE9_GRID: from 8 to 52 instead of 5 to
    // 55.
    static constexpr QRect BUTTON_SELECTED_SCALE9_GRID{8, 8, 44, 44};
    static constexpr QRect TAB_SCALE9_GRID{10, 10, 22, 22};
    // Starts at the top edge, so no upper strip keeps its height. Across, just the 2 units from 13
    // to 15 stretch.
    static constexpr QRect ITEM_RENDERER_SCALE9_GRID{13, 0, 2, 82};
    static constexpr QRect INSET_ITEM_RENDERER_FIRST_SCALE9_GRID{13, 13, 3, 70};
    static constexpr QRect INSET_ITEM_RENDERER_LAST_SCALE9_GRID{13, 0, 3, 75};
    // Keeps 13 units at the top, as the grid for the first row does, and stretches down to 13 + 62
    // = 75, where the grid for the last row ends.
    static constexpr QRect INSET_ITEM_RENDERER_SINGLE_SCALE9_GRID{13, 13, 3, 62};
    // Region 1 is where the stretching part starts and region 2 is its length: 24 units stay
    // fixed, then 24 to 30 stretch.
    static constexpr int BACK_BUTTON_SCALE3_REGION1 = 24;
    static constexpr int BACK_BUTTON_SCALE3_REGION2 = 6;
    static constexpr int FORWARD_BUTTON_SCALE3_REGION1 = 6;
    static constexpr int FORWARD_BUTTON_SCALE3_REGION2 = 6;
    // The stretching part runs from 5 to 5 + 14 = 19, along x in the horizontal thumb and along y
    // in the vertical one.
    static constexpr int SCROLL_BAR_THUMB_REGION1 = 5;
    static constexpr int SCROLL_BAR_THUMB_REGION2 = 14;
};
