#include "kit/ShownText.h"

#include <gtest/gtest.h>

namespace {

using ShownText::MAX_LENGTH;

/// A text of `length` characters, all `letter`.
QString run(qsizetype length, QChar letter = u'a')
{
    return QString(length, letter);
}

// Joining only as far as is shown must show what cutting the whole join shows, wherever the cut falls: inside
// a text, inside a separator, at a text's end, before a character outside the basic plane, or nowhere.
TEST(ShownText, AJoinedListShowsAsTheCutOfItsWholeJoin)
{
    const QString pair = QString::fromUcs4(U"\U0001F600");
    const QList<QStringList> lists = {
        {},
        {""},
        {"English", "Spanish"},
        {run(MAX_LENGTH)},
        {run(MAX_LENGTH + 1)},
        {run(300'000), run(300'000, u'b')},
        {run(MAX_LENGTH - 1), "German"},
        {run(MAX_LENGTH - 1), run(MAX_LENGTH)},
        {run(MAX_LENGTH - 2), "de"},
        {run(MAX_LENGTH - 3), "de"},
        {run(MAX_LENGTH - 3), pair + "x"},
        {run(MAX_LENGTH - 2), pair + "x"},
        {run(MAX_LENGTH - 1) + pair},
        {run(MAX_LENGTH / 2), run(MAX_LENGTH / 2 - 2), ""},
        {"French", run(MAX_LENGTH / 3), run(MAX_LENGTH / 3), run(MAX_LENGTH / 3), run(MAX_LENGTH / 3)},
    };
    for (const QStringList& texts : lists) {
        const QString whole = texts.join(", ");
        EXPECT_EQ(ShownText::ofJoined(texts, ", "), ShownText::of(whole))
            << "joined length " << whole.size() << ", " << texts.size() << " texts";
    }
}

} // namespace
