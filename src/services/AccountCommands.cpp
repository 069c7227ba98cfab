/*
 * Builds the requests for signing in and up, resetting a password, and reading and changing a
 * user. Each constructor hands a full description of its request to the base class, while the
 * overrides decide which replies count and what they change in the session. Values of the
 * signed-in user are read from `UserProfile` when a command is made, so they must be in place by
 * then.
 */
#include "services/AccountCommands.h"

#include "corbel/mobile/NativeDialogs.h"
#include "languages/Messages.h"
#include "model/PhotoAddresses.h"
#include "model/UserProfile.h"

namespace {

constexpr auto LOGIN_TIMEOUT = 10s;

QString orOwnId(const QString& id)
{
    return id.isEmpty() ? UserProfile::user().id : id;
}

// An empty list adds no key at all, rather than an empty array. The ids 3 and 7 under
// "language_ids" give "language_ids": [3, 7].
void insertIds(QJsonObject& record, const QString& key, const QList<int>& ids)
{
    QJsonArray list;
    for (const int id : ids)
        list.append(id);
    if (!list.isEmpty())
        record.insert(key, list);
}

QJsonObject bodyOf(const UserUpdate& update)
{
    QJsonObject user;
    // The last name travels only with a first name: "Ann" and "Lee" are sent as "Ann Lee", while a
    // last name alone leaves the name out.
    if (!update.first_name.isEmpty())
        user.insert("name", update.first_name + ' ' + update.last_name);
    // Only the photo's address goes along, derived from the user's id; the picture itself is not
    // in this body.
    if (update.pic)
        user.insert("remote_photo_url", Utils::getPhotoURL(UserProfile::user().id));
    insertUnlessEmpty(user, "occupation", update.occupation);
    if (update.nationality)
        user.insert("nationality", *update.nationality);

    QJsonObject body{{"user", user},
                     {"email", update.email},
                     {"phone", update.phone},
                     {"update_last_viewed_messages", update.update_last_viewed_messages}};
    insertIds(body, "language_ids", update.languages);
    insertIds(body, "interest_ids", update.interests);
    return body;
}

} // namespace

std::optional<Json> SignInCommand::readReply(bool /*isEmpty*/, const std::optional<Json>& parsed) const
{
    return parsed && (*parsed)["user"].isRecord() ? parsed : std::nullopt;
}

LoginCommand::LoginCommand(const QString& email, const QString& password)
    : SignInCommand({.url = api("sessions/create"),
                     .fields = {{"password", password}, {"user[password]", password}, {"user[email]", email}},
                     .type = Type::Form,
                     .timeout = LOGIN_TIMEOUT,
                     .spinner = Messages::LOGIN})
{}

// A failed login lifts the sign-in block before the base class handles the failure. This class
// does nothing of the kind on success.
void LoginCommand::onLoaderError(const ServiceFailure& failure)
{
    NativeDialogs::liftBlock(SpinnerBlock::SIGN_IN);
    SignInCommand::onLoaderError(failure);
}

FacebookLoginCommand::FacebookLoginCommand(const QString& token)
    : SignInCommand(
          {.url = api("facebook_sessions"), .payload = {{"token", token}}, .spinner = Messages::LOGIN})
{}

// Derives from `SOLKCommand` directly, so a registration isn't held to the `user` record that a
// sign-in's reply must have.
RegisterCommand::RegisterCommand(const Registration& account)
    : SOLKCommand({.url = api("registrations/create"),
                   .fields = {{"user[name]", account.first_name + ' ' + account.last_name},
                              {"email", account.email},
                              {"user[email]", account.email},
                              {"user[password]", account.password}},
                   .type = Type::Form,
                   .spinner = Messages::Register})
{}

ResetPassword::ResetPassword(const QString& email)
    : SOLKCommand({.url = site("en/users/password"),
                   .fields = {{"user[email]", email}, {"commit", "Send reset password email"}},
                   .type = Type::Form,
                   .spinner = Messages::UpdatingProfile,
                   .successToast = Messages::RECOVER_PASSWORD})
{}

// A page isn't JSON, so `parsed` can be empty here. The fixed record keeps that from counting as a
// failure.
std::optional<Json> ResetPassword::readReply(bool /*isEmpty*/, const std::optional<Json>& /*parsed*/) const
{
    return QJsonObject{{"success", true}};
}

// An empty id marks the request as personal and puts the signed-in user's id into both path and
// payload. An id that is given isn't marked so, even if it is the user's own.
GetUserCommand::GetUserCommand(const QString& id)
    : SOLKCommand({.method = "GET",
                   .url = api("users/{}", {orOwnId(id)}),
                   .payload = {{"id", orOwnId(id)}},
                   .isPersonal = id.isEmpty()})
{}

// The starting point for a partial change. Phone and e-mail go into the body even when empty, so
// an update built without this would send them blank.
UserUpdate UserUpdate::unchanged()
{
    return {.phone = UserProfile::user().phone, .email = UserProfile::user().email};
}

UpdateUserCommand::UpdateUserCommand(const UserUpdate& update)
    : SOLKCommand({.method = "PUT",
                   .url = api("users/{}", {UserProfile::user().id}),
                   .payload = bodyOf(update),
                   .headers = Headers::Empty,
                   .spinner = Messages::UpdatingProfile,
                   .successToast = Messages::UpdateSuccessful})
{}

void UpdateUserCommand::updateSession(const Json& reply)
{
    // A reply without a photo leaves the present one in the session. The other values that were
    // sent are not copied into the profile here.
    if (const Json photo = reply["user"]["photo"]; !photo.isNull())
        UserProfile::user().takePhoto(photo);
}
