// The words that the style tables are written in.
#pragma once

#include "theme/BaseSOLKTheme.h"
#include "theme/StyleRegistry.h"

namespace styles {

using Base = BaseSOLKTheme;

constexpr auto DEFAULT = "";

constexpr int SMALL_GUTTER = Base::smallGutterSize;
constexpr int GUTTER = Base::gutterSize;
constexpr int WIDE_GUTTER = GUTTER + SMALL_GUTTER;
constexpr QMargins SMALL_PADDING{SMALL_GUTTER, SMALL_GUTTER, SMALL_GUTTER, SMALL_GUTTER};
constexpr QSize CONTROL{Base::controlSize, Base::controlSize};
constexpr QSize GRID{Base::gridSize, Base::gridSize};

/// The same above and below.
[[nodiscard]] constexpr QMargins sidePadding(int left, int right)
{
    return {left, SMALL_GUTTER, right, SMALL_GUTTER};
}

[[nodiscard]] inline Skin backgroundSkin(const char* image)
{
    return {image, Base::DEFAULT_SCALE9_GRID};
}

[[nodiscard]] inline Skin buttonSkin(const char* image)
{
    return {image, Base::BUTTON_SCALE9_GRID};
}

[[nodiscard]] inline Skin plainFill(QRgb color)
{
    return {.fill = QColor(color)};
}

/// The groove of sliders, switches and progress bars.
[[nodiscard]] inline PerState<Skin> trackSkins()
{
    return {.up = backgroundSkin("background-skin"), .disabled = backgroundSkin("background-disabled-skin")};
}

constexpr PerState<TextFormat> LIGHT_UI_FORMATS{.up = Base::lightUIElementFormat,
                                                .disabled = Base::lightUIDisabledElementFormat};

/// `style` with the changes that `change` makes to it.
template <typename Change>
[[nodiscard]] Style varied(Style style, Change change)
{
    change(style);
    return style;
}

} // namespace styles
