#include "kit/base/TextSpans.h"

namespace {

using Kind = QAccessible::TextBoundaryType;
using textSpans::Span;

bool isWordPart(QChar c)
{
    return c.isLetterOrNumber() || c.isMark() || c == u'_' || c.isSurrogate();
}

bool isLineEnd(QChar c)
{
    return c == u'\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

bool endsSentence(QChar c)
{
    return c == u'.' || c == u'!' || c == u'?' || c == u'…';
}

/// A quote or bracket that may close a sentence after its full stop.
bool closes(QChar c)
{
    return c == u'"' || c == u'\'' || c == u')' || c == u']' || c == u'»' || c == u'”' || c == u'’';
}

/// Whether an item of that kind begins at `at`, where 0 < at < text.size().
bool beginsAt(QStringView text, qsizetype at, Kind kind)
{
    switch (kind) {
    case QAccessible::CharBoundary:
        // A letter keeps its accents, and the two halves of a surrogate pair stay together.
        return !text[at].isMark() && !(text[at].isLowSurrogate() && text[at - 1].isHighSurrogate());
    case QAccessible::WordBoundary:
        return isWordPart(text[at]) && !isWordPart(text[at - 1]);
    case QAccessible::SentenceBoundary: {
        if (text[at].isSpace() || !text[at - 1].isSpace())
            return false;
        // Only the whitespace run that ends here is walked, so that the whole text is walked once at most.
        qsizetype before = at - 1;
        bool brokenLine = false;
        while (before >= 0 && text[before].isSpace())
            brokenLine |= isLineEnd(text[before--]);
        if (brokenLine)
            return true;
        if (before < 0)
            return false;
        while (before > 0 && closes(text[before]))
            --before;
        return endsSentence(text[before]);
    }
    case QAccessible::LineBoundary:
    case QAccessible::ParagraphBoundary:
        return isLineEnd(text[at - 1]);
    case QAccessible::NoBoundary:
        break;
    }
    return false;
}

/// The item that holds the unit at `at`, where 0 <= at < text.size().
Span itemAt(QStringView text, qsizetype at, Kind kind)
{
    qsizetype start = at;
    while (start > 0 && !beginsAt(text, start, kind))
        --start;
    qsizetype end = at + 1;
    while (end < text.size() && !beginsAt(text, end, kind))
        ++end;
    return {int(start), int(end)};
}

} // namespace

Span textSpans::near(QStringView text, int offset, Kind kind, Side side)
{
    const auto size = int(text.size());
    if (offset == -1)
        offset = size;
    if (offset < 0 || offset > size)
        return {};
    if (size == 0)
        return {0, 0};
    // At the end there is no character, but there is a last word, sentence and line.
    Span at{size, size};
    if (offset < size)
        at = itemAt(text, offset, kind);
    else if (kind != QAccessible::CharBoundary)
        at = itemAt(text, size - 1, kind);

    switch (side) {
    case Side::At:
        return at;
    case Side::Before:
        return at.start > 0 ? itemAt(text, at.start - 1, kind) : Span{0, 0};
    case Side::After:
        return at.end < size ? itemAt(text, at.end, kind) : Span{size, size};
    }
    return {};
}
