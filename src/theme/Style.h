// One entry of the style registry: everything that decides how a control looks, in each of its states.
#pragma once

#include "theme/Skin.h"
#include "theme/TextFormat.h"

#include <QMargins>

#include <optional>

struct ControlState
{
    bool enabled = true;
    /// Pressed; for an input, focused.
    bool down = false;
    bool selected = false;
};

/// A value for each state. A state without one takes `selected` if it is a selected state, else what it
/// would have unselected, and in the end `up`.
template <typename T>
struct PerState
{
    T up{};
    std::optional<T> down;
    std::optional<T> disabled;
    std::optional<T> selected;
    std::optional<T> selectedDown;
    std::optional<T> selectedDisabled;

    [[nodiscard]] T in(ControlState state) const
    {
        const auto pick = [&](const auto& ifDown, const auto& ifDisabled, const T& otherwise) {
            if (!state.enabled)
                return ifDisabled.value_or(otherwise);
            return state.down ? ifDown.value_or(otherwise) : otherwise;
        };
        const T unselected = pick(down, disabled, up);
        return state.selected ? pick(selectedDown, selectedDisabled, selected.value_or(unselected))
                              : unselected;
    }
};

struct Style
{
    PerState<Skin> skin;
    PerState<TextFormat> format;
    PerState<QString> icon;
    /// The size of a control that is given none, unless its content needs more.
    QSize size{0, 0};
    QMargins padding;
    int gap = 0;
    /// The least area that reacts to touches, centred on the control.
    QSize touchSize{0, 0};
    Qt::AlignmentFlag alignment = Qt::AlignHCenter;
    /// The icon stands before the label, unless it is at the right edge or has a place of its own.
    bool iconAtEnd = false;
    QPoint iconPosition;
    /// Keeps the icon's room free in the other states, so that labels don't shift.
    bool iconOnlyWhenSelected = false;
    qreal opacity = 1;
};
