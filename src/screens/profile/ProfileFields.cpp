/*
 * Answers questions about a profile's texts from one table: which fields a role has, what they
 * hold, how complete they are and which are missing. The rows must keep the order of the Index
 * enum, because drafts and inputs are addressed by it. The traveller's fields come first, so a
 * role's share is simply a prefix of the table. A field's weight decides both its part in the
 * gauge and whether it can be listed as missing.
 */
#include "screens/profile/ProfileFields.h"

#include <QMap>

using ProfileFields::Field;

namespace {

constexpr Qt::InputMethodHints WORDS = Qt::ImhNone;
constexpr Qt::InputMethodHints LINK = Qt::ImhUrlCharactersOnly | Qt::ImhNoAutoUppercase;
constexpr Qt::InputMethodHints MAIL = Qt::ImhEmailCharactersOnly | Qt::ImhNoAutoUppercase;
constexpr Qt::InputMethodHints DIAL = Qt::ImhDialableCharactersOnly;
// ProfileInput also takes its multiline property from this hint.
constexpr Qt::InputMethodHints BLOCK = Qt::ImhMultiLine;

// clang-format off
const Field FIELDS[] = {
    {&UserData::first_name,  "FIRST NAME",                {10, 20,  1, "First Name"},                WORDS},
    {&UserData::last_name,   "LAST NAME",                 { 5, 20,  2, "Last Name"},                 WORDS},
    {&UserData::email,       "EMAIL",                     {},                                        MAIL},
    {&UserData::phone,       "PHONE",                     {10, 20,  5, "Phone"},                     DIAL, "", "country + city + number"},
    {&UserData::occupation,  "OCCUPATION",                {10, 20,  3, "Occupation"},                WORDS},
    {&UserData::nacionality, "NATIONALITY",               {10, 20,  4, "Nacionality"},               WORDS},
    {&UserData::instagram,   "Instagram",                 { 5,  0,  7, "Instagram"},                 LINK, "icon-instagram"},
    {&UserData::skype,       "Skype",                     {10,  0,  6, "Skype"},                     LINK, "icon-skype"},
    {&UserData::facebook,    "Facebook",                  {},                                        LINK, "logo-facebook"},
    {&UserData::linkedin,    "Linkedin",                  { 5,  0,  8, "Linkedin"},                  LINK, "logo-linkedin"},
    {&UserData::about_me,    "ABOUT",                     {10,  0,  9, "About Me"},                  BLOCK},
    {&UserData::hobbies,     "HOBBIES",                   {10,  0, 11, "Hobbies"},                   BLOCK},
    {&UserData::extra,       "EXTRAS THINGS I CAN OFFER", {10,  0, 10, "Extras things i can offer"}, BLOCK},
    {&UserData::experience,  "LOCAL EXPERIENCE",          { 5,  0, 12, "Local experience"},          BLOCK},
    {&UserData::video_url,   "VIDEO URL",                 {},                                        LINK},
};
// clang-format on

int weight(const Field& field, const UserData& user)
{
    // The weights add up to 100 for either role: a Local Friend's are spread over twelve fields, a
    // traveller's are 20 for each of five. A changed weight needs a balancing one, or a full
    // profile misses COMPLETE.
    return user.isLocalFriend() ? field.completion.localFriend : field.completion.traveller;
}

} // namespace

std::span<const Field> ProfileFields::of(const UserData& user)
{
    const std::span<const Field> all = FIELDS;
    // INSTAGRAM_FIELDS is 6, so a traveller gets rows 0 to 5.
    return user.isLocalFriend() ? all : all.first(INSTAGRAM_FIELDS);
}

QStringList ProfileFields::texts(const UserData& user)
{
    QStringList texts;
    // The result has 6 texts for a traveller and 15 for a Local Friend, in table order, so it can
    // be indexed by Index and compared with a draft.
    for (const Field& field : of(user))
        texts.append(user.*field.value);
    return texts;
}

int ProfileFields::ProfileComplete(const UserData& user)
{
    int percent = 0;
    for (const Field& field : of(user)) {
        // Without a phone number but otherwise full, a traveller reaches 80 and a Local Friend 90.
        // The email has no weight and changes nothing.
        if (!(user.*field.value).isEmpty())
            percent += weight(field, user);
    }
    return percent;
}

QStringList ProfileFields::missing(const UserData& user)
{
    // The map sorts by place, which differs from the table's order: Skype, at 6, is listed before
    // Instagram, at 7. Places must be unique, since a second insert under the same key replaces
    // the first.
    QMap<int, QString> byPlace;
    for (const Field& field : of(user)) {
        // Fields without weight are left out, so the list is empty exactly when the gauge is full.
        if (weight(field, user) > 0 && (user.*field.value).isEmpty())
            byPlace.insert(field.completion.place, field.completion.name);
    }
    return byPlace.values();
}
