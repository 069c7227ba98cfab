/*
 * Enters the looks of parts that hold or frame other controls into the style registry. The method
 * builds shared skins and styles as local constants, then hands `add` one table per Look, keyed by
 * style name and with the empty DEFAULT among the keys. Header and toolbar share the tiled skin,
 * while callout, panel and alert share the pop-up skin.
 */
#include "theme/styles/Shorthand.h"

using namespace styles;

void StyleRegistry::addContainerStyles()
{
    const Skin headerTiles{.image = "header-background-skin", .tiled = true};
    const Style header{.skin = {headerTiles}, .format = {Base::headerElementFormat}, .size = GRID};
    // Sets no skin, unlike `header`, but reads its format from there so that the two change
    // together.
    const Style bareHeader{
        .format = header.format, .size = GRID, .padding = SMALL_PADDING, .gap = SMALL_GUTTER};
    add(Look::Header, {
                          {DEFAULT, header},
                          {"panel-screen-header", header},
                          {"panel-header", bareHeader},
                          {"alert-header", bareHeader},
                      });

    const PerState<Skin> popUp{backgroundSkin("background-popup-skin")};
    const QSize smallestCallout(Base::calloutBackgroundMinSize, Base::calloutBackgroundMinSize);
    add(Look::Callout, {{DEFAULT, {.skin = popUp, .size = smallestCallout, .padding = SMALL_PADDING}}});
    // Margins run left, top, right, bottom, so the 0 takes away the top padding.
    add(Look::Panel, {{DEFAULT, {.skin = popUp, .padding = {SMALL_GUTTER, 0, SMALL_GUTTER, SMALL_GUTTER}}}});
    add(Look::Alert,
        {{DEFAULT, {.skin = popUp, .padding = {GUTTER, 0, GUTTER, SMALL_GUTTER}, .gap = SMALL_GUTTER}}});

    const Style toolbar{.skin = {headerTiles}, .size = GRID, .padding = SMALL_PADDING, .gap = SMALL_GUTTER};
    add(Look::ScrollContainer, {{DEFAULT, {}}, {"toolbar-scroll-container", toolbar}});

    constexpr int EDGE = Base::scrollBarGutterSize;
    // The 0 falls on the left side by default and on the top side for the horizontal bar.
    add(Look::ScrollBar, {
                             {DEFAULT, {.padding = {0, EDGE, EDGE, EDGE}}},
                             {"horizontal-simple-scroll-bar", {.padding = {EDGE, 0, EDGE, EDGE}}},
                         });

    // What lies over the content while a drawer is open.
    add(Look::Drawers,
        {{DEFAULT,
          {.skin = {plainFill(Base::DRAWER_OVERLAY_COLOR)}, .opacity = Base::DRAWER_OVERLAY_ALPHA}}});
}
