/*
 * Works out warning flags from the user's data and writes them back to the same UserProfile. The
 * functions don't call one another: needsAttention reads what reviewComplete and messagesComplete
 * last stored, so it is only as fresh as their last run. The count of reviewed trips comes from a
 * local store instead of the profile.
 */
#include "model/Badges.h"

#include "model/UserProfile.h"
#include "model/trips/BookingVO.h"
#include "platform/Platform.h"

namespace {

// A store without the count gets a 0 written to it. The copy read before that still lacks the key,
// and toInt turns the missing value into the same 0.
int reviewedTrips()
{
    const QString storeName = "bookings";
    const QJsonObject store = Platform::stores().read(storeName);
    if (!store.contains("reviews"))
        Platform::stores().write(storeName, {{"reviews", 0}});
    return store.value("reviews").toInt();
}

/// A field that the server has no value for at all doesn't count against the profile.
bool noneIsBlank(std::initializer_list<QString> fields)
{
    return std::ranges::none_of(fields,
                                [](const QString& field) { return field.isEmpty() && !field.isNull(); });
}

} // namespace

void Badges::profileComplete()
{
    UserProfile& user = UserProfile::user();
    const bool personal =
        noneIsBlank({user.first_name, user.last_name, user.occupation, user.nacionality, user.phone});
    // The last three fields are tested with isEmpty alone, so for them a null counts as missing,
    // unlike the fields given to noneIsBlank.
    const bool asLocalFriend =
        noneIsBlank({user.about_me, user.extra, user.tour_description, user.hobbies}) &&
        !user.skype.isEmpty() && !user.linkedin.isEmpty() && !user.instagram.isEmpty();
    // For anyone who isn't a Local Friend the personal fields decide alone.
    user.profileComplete = personal && (!user.isLocalFriend() || asLocalFriend);
}

void Badges::reviewComplete()
{
    UserProfile& user = UserProfile::user();
    const auto toReview = std::ranges::count_if(user.trips.value(0), [](const Json& trip) {
        const QString state = trip["state"].text();
        return state == BookingState::PAID || state == BookingState::NEW;
    });
    user.reviewComplete = toReview == reviewedTrips();
}

void Badges::bookingsComplete()
{
    UserProfile& user = UserProfile::user();
    user.hasPendingBookings = std::ranges::any_of(
        user.bookings, [](const Json& booking) { return booking["state"].text() == BookingState::NEW; });
}

void Badges::messagesComplete()
{
    UserProfile& user = UserProfile::user();
    user.hasPendingMessages = false;
    // With no last reading on record, no conversation is marked and the flag stays false.
    if (user.last_viewed_messages.isNull())
        return;
    for (Json& conversation : user.messages) {
        // This compares texts, so it follows time only while both use the same fixed-width format,
        // largest unit first: "09" sorts before "10", but "9" after it. An equal time is not
        // unread.
        if (user.last_viewed_messages < conversation["last_created_at"].text()) {
            conversation = conversation.with("unread", QJsonValue(true));
            user.hasPendingMessages = true;
        }
    }
}

bool Badges::needsAttention()
{
    const UserProfile& user = UserProfile::user();
    // An incomplete profile and pending bookings don't count here, though they have flags of their
    // own.
    return user.friend_state == FriendState::PENDING || !user.reviewComplete || user.hasPendingMessages ||
           user.hasUnfinishedTrip();
}
