#include "kit/ShownText.h"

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

QString cut(const QString& text, qsizetype length)
{
    return text.size() <= length ? text : beginning(text, length) + "...";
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
