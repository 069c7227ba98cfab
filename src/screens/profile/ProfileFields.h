// The texts of a profile, as one table. It drives the editor's inputs, the change test and the completion
// gauge, and its indices name the texts of a draft.
#pragma once

#include "model/UserData.h"

#include <span>

namespace ProfileFields {

enum Index {
    FIRST_NAME_FIELD,
    LAST_NAME_FIELD,
    EMAIL_FIELD,
    PHONE_FIELD,
    OCCUPATION_FIELDS,
    NACIONALITY_FIELDS,
    // A Local Friend's only.
    INSTAGRAM_FIELDS,
    SKYPE_FIELDS,
    FACEBOOK_FIELDS,
    LINKEDIN_FIELDS,
    ABOUT_ME_FIELDS,
    HOBBIES_FIELDS,
    EXTRA_FIELDS,
    EXPERIENCE_FIELDS,
    VIDEO_URL_FIELDS,
};

struct Field
{
    /// What a filled field adds to the gauge, and how the callout lists an empty one.
    struct Completion
    {
        int localFriend = 0;
        int traveller = 0;
        int place = 0;
        QString name;
    };

    QString UserData::*value;
    QString caption;
    Completion completion;
    Qt::InputMethodHints hints;
    /// Shown in place of the caption.
    QString icon;
    QString prompt;
};

inline constexpr int COMPLETE = 100;

/// The fields that the user's role has, by `Index`.
[[nodiscard]] std::span<const Field> of(const UserData& user);
[[nodiscard]] QStringList texts(const UserData& user);

/// In percent.
[[nodiscard]] int ProfileComplete(const UserData& user);
[[nodiscard]] QStringList missing(const UserData& user);

} // namespace ProfileFields
