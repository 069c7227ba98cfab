#include "kit/ShownText.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace {

/// The first `length` characters, or `text` if it is no longer.
QString beginning(const QString& text, qsizetype length)
{
    if (text.size() <= length)
        return text;
    // A character outside the basic plane is not split in two.
    const bool splitsPair = text.at(length - 1).isHighSurrogate();
    return text.left(length - (splitsPair ? 1 : 0));
}

bool hasLongWord(const QString& text)
{
    qsizetype run = 0;
    for (const QChar character : text) {
        run = character.isSpace() ? 0 : run + 1;
        if (run > ShownText::LONGEST_UNBROKEN)
            return true;
    }
    return false;
}

/// `text` with a chance to break the line after each `LONGEST_UNBROKEN` characters of a word that runs
/// longer. It goes only between whole characters as drawn, so that no accent or joined emoji comes apart.
QString breakable(const QString& text)
{
    if (!hasLongWord(text))
        return text;
    QString shown;
    shown.reserve(text.size() + text.size() / ShownText::LONGEST_UNBROKEN + 1);
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    qsizetype run = 0;
    for (qsizetype start = 0; start < text.size();) {
        const qsizetype end = std::max(characters.toNextBoundary(), start + 1);
        const QStringView character = QStringView(text).sliced(start, end - start);
        if (character.front().isSpace())
            run = 0;
        else if (run += character.size(); run > ShownText::LONGEST_UNBROKEN) {
            shown += ShownText::LINE_BREAK_CHANCE;
            run = character.size();
        }
        shown += character;
        start = end;
    }
    return shown;
}

QString cut(const QString& text, qsizetype length)
{
    return breakable(text.size() <= length ? text : beginning(text, length) + "...");
}

} // namespace

QString ShownText::forEditing(const QString& text)
{
    return beginning(text, MAX_LENGTH);
}

QString ShownText::forEditingName(const QString& text)
{
    return beginning(text, MAX_NAME_LENGTH);
}

QString ShownText::of(const QString& text)
{
    return cut(text, MAX_LENGTH);
}

QString ShownText::ofName(const QString& text)
{
    return cut(text, MAX_NAME_LENGTH);
}

QString ShownText::ofFittedName(const QString& text)
{
    return cut(text, MAX_FITTED_LENGTH);
}

QString ShownText::ofJoined(const QStringList& texts, const QString& separator)
{
    // One character beyond what is shown tells `of` that the joined text was longer.
    constexpr qsizetype ENOUGH = MAX_LENGTH + 1;
    QString joined;
    for (qsizetype index = 0; index < texts.size() && joined.size() < ENOUGH; ++index) {
        if (index > 0)
            joined += separator;
        const QString& text = texts.at(index);
        joined += QStringView(text).first(std::clamp(ENOUGH - joined.size(), qsizetype(0), text.size()));
    }
    return of(joined);
}
