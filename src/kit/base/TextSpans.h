// The character, word, sentence or line of a text that lies at, before or after an offset, as a screen reader
// asks for them while it reads a field or a label. Every answer takes one pass over the text at most, so that
// no text, however long or odd, can keep the app from answering.
#pragma once

#include <QAccessible>
#include <QStringView>

namespace textSpans {

enum class Side { Before, At, After };

/// [start, end) in the text's UTF-16 units; both -1 for an offset that lies outside the text.
struct Span
{
    int start = -1;
    int end = -1;

    friend bool operator==(const Span&, const Span&) = default;
};

/// The item of that kind near `offset`, where -1 stands for the text's end. A word runs from its first letter
/// to the next word's, a sentence to the next sentence's, a line or a paragraph to the next line's. Before
/// the first item, and after the last, the answer is empty.
[[nodiscard]] Span near(QStringView text, int offset, QAccessible::TextBoundaryType kind, Side side);

} // namespace textSpans
