/*
 * Flattens the groups into one list, built anew at each read: a group's header, then its texts,
 * then its footer. Each entry keeps the index of its group and of its row there, so that a view
 * without nesting can still trace it back.
 */
#include "kit/base/GroupedRows.h"

namespace {

constexpr int NO_ROW = -1;

QString placeInGroup(int row, qsizetype count)
{
    // Asked first, since a lone row is both the first and the last.
    if (count == 1)
        return "single-item";
    if (row == 0)
        return "first-item";
    return row == count - 1 ? "last-item" : "item";
}

} // namespace

QVariantList GroupedRows::rows() const
{
    // A plain list's names are known to the registry only where they differ from the default style.
    const QString styleName = _listStyleName == "inset-grouped-list" ? "grouped-list-inset-%1-renderer"
                                                                     : "grouped-list-%1-renderer";
    QVariantList rows;
    for (int index = 0; index < _groups.size(); ++index) {
        // In an inset list, row 0 of 3 gets "grouped-list-inset-first-item-renderer".
        const auto add = [&](const QVariant& text, const QString& place, int row) {
            rows << QVariantMap{
                {"text", text}, {"styleName", styleName.arg(place)}, {"group", index}, {"row", row}};
        };
        const QVariantMap group = _groups[index].toMap();
        const QVariantList texts = group["rows"].toList();
        // The key decides, not its text: an empty header still makes a row.
        if (group.contains("header"))
            add(group["header"], "header", NO_ROW);
        for (int row = 0; row < texts.size(); ++row)
            add(texts[row], placeInGroup(row, texts.size()), row);
        if (group.contains("footer"))
            add(group["footer"], "footer", NO_ROW);
    }
    return rows;
}
