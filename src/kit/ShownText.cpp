#include "kit/ShownText.h"

QString ShownText::forEditing(const QString& text)
{
    if (text.size() <= MAX_LENGTH)
        return text;
    // A character outside the basic plane is not split in two.
    const bool splitsPair = text.at(MAX_LENGTH - 1).isHighSurrogate();
    return text.left(MAX_LENGTH - (splitsPair ? 1 : 0));
}

QString ShownText::of(const QString& text)
{
    return text.size() <= MAX_LENGTH ? text : forEditing(text) + "...";
}
