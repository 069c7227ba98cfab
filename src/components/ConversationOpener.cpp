/*
 * Each public call builds a ChatVO from the signed-in user and the other party, then looks for
 * that pair among the loaded conversations. A match is handed over at once; otherwise the first
 * message is sent and the hand-over waits for the reply. All server calls go through request,
 * whose _isWaiting flag makes canOpen refuse further calls in the meantime.
 */
#include "components/ConversationOpener.h"

#include "corbel/mobile/NativeDialogs.h"
#include "languages/Messages.h"
#include "model/UserProfile.h"
#include "services/FriendCommands.h"
#include "services/MessageCommands.h"

namespace {

std::optional<ChatVO> findConversation(const ChatVO& wanted)
{
    const QList<Json>& known = GetMessagesBoard::CONVERSATIONS;
    // Searches from the end, so the last of several records for the same pair wins.
    const auto found = std::find_if(known.rbegin(), known.rend(), [&](const Json& record) {
        return record["user_id"].text() == wanted.userId && record["friend_id"].text() == wanted.friendId;
    });
    if (found == known.rend())
        return std::nullopt;
    ChatVO chat(*found);
    // The records of the two parties come from the caller, not from the conversation found.
    chat.friend_ = wanted.friend_;
    chat.user = wanted.user;
    return chat;
}

} // namespace

void ConversationOpener::openFromProfile(const Json& friendRecord)
{
    if (!UserProfile::user().isSignedIn())
        dispatchEvent(SHOW_LOGIN);
    // A visitor gets this far as well, and canOpen turns them down with an alert, so nothing is
    // requested.
    if (canOpen(friendRecord["id"].text()))
        request(makeCommand<GetMessagesBoard>(GetMessagesBoard::Spinner::Shown),
                [this, friendRecord](const Json&) { openWithFriend(friendRecord); });
}

void ConversationOpener::openWithFriend(const Json& friendRecord)
{
    ChatVO chat(UserProfile::user().id, friendRecord["id"].text());
    chat.friend_ = friendRecord;
    if (canOpen(chat.friendId))
        findOrStart(chat);
}

void ConversationOpener::openWithTraveller(const Json& userRecord)
{
    // The roles are swapped here: the traveller is the user of the conversation, and the signed-in
    // user takes part under their friend_id.
    ChatVO chat(userRecord["id"].text(), UserProfile::user().friend_id);
    chat.user = userRecord;
    if (canOpen(chat.userId))
        findOrStart(chat);
}

void ConversationOpener::openWithFriendId(const QString& id)
{
    // If the record in the reply has no id, openWithFriend ends in the ConnectionError alert.
    if (canOpen(id))
        request(makeCommand<GetFriendFilterID>(id),
                [this](const Json& reply) { openWithFriend(reply["friend"]); });
}

bool ConversationOpener::canOpen(const QString& partyId) const
{
    if (_isWaiting)
        return false;
    const bool isSignedIn = UserProfile::user().isSignedIn();
    if (isSignedIn && !partyId.isEmpty())
        return true;
    NativeDialogs::getIntance().showAlert(isSignedIn ? Messages::ConnectionError : Messages::NOT_LOGGED_IN);
    return false;
}

void ConversationOpener::request(ServiceCommand& command, const std::function<void(const Json&)>& next)
{
    // Set before load(), so that the handlers are what clears it, however soon they run.
    _isWaiting = true;
    command
        .onComplete(this,
                    [this, next](const Json& reply) {
                        // Must be cleared before next runs, because next may call canOpen or start
                        // another request.
                        _isWaiting = false;
                        next(reply);
                    })
        .onError(this,
                 [this](const ServiceFailure&) {
                     _isWaiting = false;
                     NativeDialogs::getIntance().showAlert(Messages::ConnectionError);
                 })
        .load();
}

void ConversationOpener::findOrStart(const ChatVO& wanted)
{
    if (const std::optional<ChatVO> chat = findConversation(wanted)) {
        handOver(*chat);
        return;
    }
    request(makeCommand<NewMessageCommand>(Messages::DefaultMessage, wanted.userId, wanted.friendId),
            [this, wanted](const Json&) {
                // Otherwise every later tap would greet the other party again, until the list is reloaded.
                GetMessagesBoard::CONVERSATIONS
                    << QJsonObject{{"user_id", wanted.userId}, {"friend_id", wanted.friendId}};
                handOver(wanted);
            });
}

void ConversationOpener::handOver(const ChatVO& chat)
{
    // The data goes first, since the event is what leads to the next screen, which is to receive
    // it.
    sendData(chat);
    dispatchEvent(MESSAGE_FRIEND);
}
