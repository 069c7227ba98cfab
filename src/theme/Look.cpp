/*
 * Resolves a style's skin, text and icon for one state at construction, and keeps the style for
 * the values that no state changes.
 */
#include "theme/Look.h"

Look::Look(const Style& style, ControlState state, QObject* parent)
    : QObject(parent), skin(style.skin.in(state)), font(style.format.in(state).font()),
      color(style.format.in(state).color), icon(style.icon.in(state)),
      iconVisible(state.selected || !style.iconOnlyWhenSelected), _style(style)
{}
