#include "kit/ShownText.h"

QString shownForEditing(const QString& text)
{
    if (text.size() <= ShownText::MAX_LENGTH)
        return text;
    // A character outside the basic plane is not split in two.
    const bool splitsPair = text.at(ShownText::MAX_LENGTH - 1).isHighSurrogate();
    return text.left(ShownText::MAX_LENGTH - (splitsPair ? 1 : 0));
}

QString shownText(const QString& text)
{
    return text.size() <= ShownText::MAX_LENGTH ? text : shownForEditing(text) + "...";
}
