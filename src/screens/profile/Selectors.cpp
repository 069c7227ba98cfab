/*
 * Fills fixed rows of pictures with options, ticks those whose words occur in a given text, and
 * turns the social row back into text.
 */
#include "screens/profile/Selectors.h"

Selector::Selector(std::initializer_list<std::pair<const char*, const char*>> options, QObject* parent)
    : ObjectListModel(parent)
{
    for (const auto& [image, word] : options)
        append(new SelectorOption(image, word));
}

// The match is case-sensitive: "English,Spanish" ticks both languages, "english" ticks none.
// Nothing is unticked, so a second call adds to the first.
void Selector::setOptions(const QString& text)
{
    for (int index = 0; index < count(); ++index) {
        if (auto* option = at<SelectorOption>(index); text.contains(option->word()))
            option->setChecked(true);
    }
}

LanguageSelect::LanguageSelect(QObject* parent)
    : Selector({{"flag-en", "English"}, {"flag-es", "Spanish"}}, parent)
{}

InterestsSelect::InterestsSelect(QObject* parent)
    : Selector({{"icon-plane", "Travel"}, {"icon-music", "Music"}, {"icon-food", "Food"}}, parent)
{}

SocialSelect::SocialSelect(QObject* parent)
    : Selector({{"logo-linkedin", "linkedin"},
                {"logo-facebook", "facebook"},
                {"logo-google", "google"},
                {"logo-twitter", "twitter"}},
               parent)
{}

QString SocialSelect::toString() const
{
    QString text = "";
    for (int index = 0; index < count(); ++index) {
        // The comma depends on the option's index, not on what follows: linkedin and google give
        // "linkedin,google,", twitter alone gives "twitter".
        if (const auto* option = at<SelectorOption>(index); option->isChecked())
            text += option->word() + (index + 1 < count() ? "," : "");
    }
    return text;
}
