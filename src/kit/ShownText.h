// How a view shows a text that comes from the server or the session, whatever its length. A text is shown
// whole up to a length that no real profile text, name, tip, message or review comes near, and cut beyond
// it, since laying out hundreds of thousands of characters keeps the UI thread from the user for minutes.
// Only what is shown is cut: the session and the records keep the whole text, and saves send from them.
#pragma once

#include <QString>
#include <QStringList>

namespace ShownText {

/// More than 100 lines of a phone's screen. A long "about me" or message runs to a few thousand characters.
constexpr qsizetype MAX_LENGTH = 6000;
/// For a name, a title, a place, an address, a date or a state: the longest real place names run to under 200
/// characters, and a label of one line holds fewer than 100. Laying out 6,000 characters in each of a list's
/// one-line labels would keep the UI thread for a long time.
constexpr qsizetype MAX_NAME_LENGTH = 500;

/// For a name in a label that shrinks its font until the name fits one line: it lays the whole text out again
/// for each size that it tries. No line holds this many characters even at the smallest size, on a phone or
/// a tablet, so a longer name is cut short as it would be anyway.
constexpr qsizetype MAX_FITTED_LENGTH = 150;
/// Beyond this many characters with no space, a shown text gets a zero-width space, where a label may break
/// the line. Without one, a label that wraps looks for the end of the word through the rest of the text on
/// every line, which takes a time that grows with the square of the word's length. No real word or link is
/// this long, and no line of a phone holds as many characters, so real texts are drawn as they were.
constexpr qsizetype LONGEST_UNBROKEN = 200;
/// The invisible place to break a line that `of` and `ofName` put into a long word.
constexpr char16_t LINE_BREAK_CHANCE = u'\u200B';

/// `text`, or its first `MAX_LENGTH` characters and "...". Only a label shows it: the editors take
/// `forEditing`, which gives what the user edits, character for character.
[[nodiscard]] QString of(const QString& text);
/// `text`, or its first `MAX_NAME_LENGTH` characters and "...".
[[nodiscard]] QString ofName(const QString& text);
/// `text`, or its first `MAX_FITTED_LENGTH` characters and "...".
[[nodiscard]] QString ofFittedName(const QString& text);
/// `of(texts.join(separator))`, without joining more of `texts` than is shown: a list of huge names would
/// otherwise be copied whole into one text of megabytes, only to be cut.
[[nodiscard]] QString ofJoined(const QStringList& texts, const QString& separator);
/// For an editor: the beginning alone, since what the editor holds becomes the text once the user edits it.
[[nodiscard]] QString forEditing(const QString& text);
/// For an editor of one line, which holds a name, a place, an address, a number or a password.
[[nodiscard]] QString forEditingName(const QString& text);

} // namespace ShownText
