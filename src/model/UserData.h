// Everything the app knows of the signed-in user. Signing out replaces it whole, so a field added here can
// never pass from one user to the next.
#pragma once

#include "model/ProfileDraft.h"
#include "model/city/CityVO.h"

namespace FriendState {

/// Applied; the registration fee is not paid yet.
inline const QString PENDING = "pending";
inline const QString ONLINE = "online";

} // namespace FriendState

struct UserData
{
    [[nodiscard]] bool isSignedIn() const { return !id.isEmpty(); }
    /// Pending or not.
    [[nodiscard]] bool isLocalFriend() const { return friend_id.toLongLong() > 0; }
    [[nodiscard]] bool hasUnfinishedTrip() const;

    /// The English names, each followed by a comma.
    [[nodiscard]] QString languages() const;
    [[nodiscard]] QString interests() const;
    /// The names that `languages` and `interests` give, each one whole and shared with its record, not
    /// copied into one text.
    [[nodiscard]] QStringList languageNames() const;
    [[nodiscard]] QStringList interestNames() const;

    /// Take over the server's records.
    void takeUser(const Json& record);
    void takePhoto(const Json& photo);
    void updateFriendProfile(const Json& record);

    // Account
    QString id = "";
    QString username = "";
    QString email = "";

    // Personal profile
    QString first_name = "";
    QString last_name = "";
    QString phone = "";
    QString occupation = "";
    QString nacionality = "";
    QString social = "";
    QString image = "";
    QString friend_image_url = "";
    QString friend_image_small = "";
    QString friend_image_thumb = "";
    QList<Json> _languages;
    QList<Json> _interests;
    QString last_viewed_messages;

    // Local Friend profile
    /// "" for a visitor and "0" for a traveller.
    QString friend_id = "";
    QString friend_state = "";
    QString friend_slug = "";
    QString name = "";
    /// Unlike every other CityVO, its `id` is the numeric id; the slug is in `raw`.
    CityVO city;
    QString friend_fee = "";
    QString friend_interests = "";
    QString friend_languages = "";
    QString about_me = "";
    QString extra = "";
    QString hobbies = "";
    QString tour_description = "";
    QString experience = "";
    QString instagram = "";
    QString skype = "";
    QString linkedin = "";
    QString facebook = "";
    QString video_url = "";
    QList<Json> friend_reviews;

    // Lists loaded at sign-in
    QList<Json> messages;
    /// The traveller's bookings, one list for each time they were loaded.
    QList<QList<Json>> trips;
    /// The latest of those lists.
    QList<Json> bookingsConection;
    /// The bookings made with the Local Friend.
    QList<Json> bookings;

    // Badge flags; see Badges.h
    bool profileComplete = false;
    bool hasPendingMessages = false;
    bool reviewComplete = false;
    bool hasPendingBookings = false;

    /// The name of the city that a booking is for.
    QString city_tt;
    /// The profile screen is editing.
    bool editMode = false;
    /// Edits that outlive the profile screen, until a save has stored them all.
    std::optional<ProfileDraft> profileDraft;
    bool isSavingProfile = false;
    /// The last save changed the e-mail address, so the user has to sign in again.
    bool goLogin = false;
};
