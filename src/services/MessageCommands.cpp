/*
 * Builds the requests that list the signed-in user's conversations, read one conversation and send
 * a message into it. Each constructor only fills in an operation for the base class. The list and
 * the new message take the user's ids from `UserProfile` while they are being constructed, so the
 * profile must be filled in by then.
 */
#include "services/MessageCommands.h"

#include "model/UserProfile.h"

namespace {

QJsonObject ownIds()
{
    QJsonObject ids{{"user_id", UserProfile::user().id}};
    // With an empty friend id the member is left out and `user_id` goes alone.
    insertUnlessEmpty(ids, "friend_id", UserProfile::user().friend_id);
    return ids;
}

} // namespace

// Being personal, a reply that comes after the token has changed neither fills `CONVERSATIONS` nor
// reaches `onComplete`.
GetMessagesBoard::GetMessagesBoard(Spinner spinner)
    : SOLKCommand({.method = "GET",
                   .url = api("conversations"),
                   .payload = ownIds(),
                   .spinner = spinner == Spinner::Shown ? std::optional<QString>("") : std::nullopt,
                   .isPersonal = true})
{}

GetMessageCommand::GetMessageCommand(const QString& user_id, const QString& friend_id)
    : SOLKCommand({.method = "GET",
                   .url = api("messages"),
                   .payload = {{"conversation[friend]", friend_id}, {"conversation[user]", user_id}},
                   .headers = Headers::Empty})
{}

// Despite its name, the server takes the author's own side of the conversation as `recipient_id`.
NewMessageCommand::NewMessageCommand(const QString& message, const QString& user_id, const QString& friend_id)
    : SOLKCommand({.url = api("messages"),
                   .payload = {{"body", message},
                               {"friend_id", friend_id},
                               {"user_id", user_id},
                               {"recipient_id", UserProfile::user().id == user_id ? user_id : friend_id},
                               {"author_id", UserProfile::user().id},
                               {"sent", true}},
                   .headers = Headers::Empty})
{}
