// The categories of tips and traps, and the marker each one shows.
#pragma once

#include <QList>
#include <QString>

struct TipCategory
{
    /// The server's `tip_category_id`.
    int value = 0;
    QString text;
    int markerFrame = 0;
    /// Only where the tip view and the edit form spell it differently.
    QString compactSpelling = {};

    [[nodiscard]] QString compactText() const { return compactSpelling.isEmpty() ? text : compactSpelling; }
};

inline const QList<TipCategory> categoryList = {
    {2, "Eat", 2},
    {10, "Drink", 8},
    {11, "Shop", 5},
    {12, "Music", 10},
    {13, "Photography & Views", 13, "Photography&Views"},
    {14, "Art & Culture", 1},
    {15, "Sport", 7},
    {16, "Sleep", 0},
    {17, "Watching People", 12},
    {18, "Tourist Traps", 11},
    {19, "Miscellaneous", 9},
};

/// A value that the table doesn't know gets no text and the first frame.
[[nodiscard]] inline TipCategory categoryOf(int value)
{
    const auto row = std::ranges::find(categoryList, value, &TipCategory::value);
    return row == categoryList.end() ? TipCategory{.value = value} : *row;
}
