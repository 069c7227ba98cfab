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

// A long word gets an invisible chance to break the line after each run of the longest unbroken length, and
// only between whole characters; texts of real words are shown as they are.
TEST(ShownText, ALongWordGetsAChanceToBreakBetweenWholeCharacters)
{
    using ShownText::LINE_BREAK_CHANCE;
    using ShownText::LONGEST_UNBROKEN;
    const QString accented = QString("e\u0301").repeated(LONGEST_UNBROKEN);
    const QString smiles = QString::fromUcs4(U"\U0001F44B\U0001F3FD").repeated(LONGEST_UNBROKEN);
    const QString words = QString("Porto Alegre, a city of bridges. ").repeated(100);
    const QList<std::pair<QString, QStringList>> cases = {
        {"", {""}},
        {words, {words}},
        {run(LONGEST_UNBROKEN), {run(LONGEST_UNBROKEN)}},
        {run(LONGEST_UNBROKEN + 1), {run(LONGEST_UNBROKEN), "a"}},
        {run(LONGEST_UNBROKEN) + " " + run(LONGEST_UNBROKEN),
         {run(LONGEST_UNBROKEN) + " " + run(LONGEST_UNBROKEN)}},
        {run(2 * LONGEST_UNBROKEN + 5), {run(LONGEST_UNBROKEN), run(LONGEST_UNBROKEN), run(5)}},
        // Each letter with its accent is two code units, and a waving hand with its skin tone four.
        {accented, {accented.left(LONGEST_UNBROKEN), accented.mid(LONGEST_UNBROKEN)}},
        {smiles,
         {smiles.left(LONGEST_UNBROKEN), smiles.mid(LONGEST_UNBROKEN, LONGEST_UNBROKEN),
          smiles.mid(2 * LONGEST_UNBROKEN, LONGEST_UNBROKEN), smiles.mid(3 * LONGEST_UNBROKEN)}},
    };
    for (const auto& [text, pieces] : cases) {
        const QString expected = pieces.join(LINE_BREAK_CHANCE);
        EXPECT_EQ(ShownText::of(text), expected) << "length " << text.size();
    }
    // A cut text is broken as it shows, "..." and all; an editor gets the beginning as it is.
    const QString huge = run(300'000);
    const QString shown = ShownText::of(huge);
    EXPECT_EQ(QString(shown).remove(LINE_BREAK_CHANCE), run(MAX_LENGTH) + "...");
    EXPECT_EQ(shown.count(LINE_BREAK_CHANCE), (MAX_LENGTH + 3 - 1) / LONGEST_UNBROKEN);
    EXPECT_EQ(ShownText::forEditing(huge), run(MAX_LENGTH));
}

} // namespace
