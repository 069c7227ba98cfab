/*
 * Sets push up once, then turns each message into a conversation by loading the party who isn't
 * signed in. onNotification checks the data and starts the lookup; onPartyLoaded announces the
 * result at once, or parks it in _waiting until onSignInEnded. A failed lookup ends in
 * routingFailed, and forgetUser stops the routing at either stage.
 */
#include "model/PushNotifications.h"

#include "corbel/mobile/NativeDialogs.h"
#include "languages/Messages.h"
#include "model/UserProfile.h"
#include "platform/Platform.h"
#include "services/AccountCommands.h"
#include "services/FriendCommands.h"

void PushNotifications::initializeNotifications()
{
    Push& push = Platform::push();
    if (!push.isAvailable()) {
        NativeDialogs::getIntance().showToast(Messages::NotificationsOff);
        return;
    }
    // A second sign-in must not connect again, or each message would be handled twice. Connecting
    // comes before initialize, so a message delivered during it is not lost.
    if (!std::exchange(_isSetUp, true)) {
        connect(&push, &Push::notified, this, &PushNotifications::onNotification);
        push.initialize(Platform::settings().pushAppId, Platform::settings().pushSenderNumber);
    }
    const UserProfile& user = UserProfile::user();
    // Sent on every call, since another user may have signed in since the last one.
    push.sendTags({{"id_user", user.id}, {"name_user", user.first_name + ' ' + user.last_name}});
    _isTagged = true;
}

void PushNotifications::forgetUser()
{
    if (std::exchange(_isTagged, false))
        Platform::push().sendTags({{"id_user", ""}, {"name_user", ""}});
    // The callbacks go with their owners, so a late answer can't open a conversation for a user
    // who has left.
    qDeleteAll(_lookups.children());
    _waiting.reset();
    UserProfile::user().hasNotifications = false;
}

void PushNotifications::onSignInEnded()
{
    // Emptied before the signal goes out, so the same conversation isn't announced twice.
    if (const std::optional<ChatVO> chat = std::exchange(_waiting, std::nullopt))
        emit conversationReady(*chat);
}

void PushNotifications::onNotification(const QJsonObject& customData)
{
    const Json notification = customData;
    const ChatVO chat(notification["params"]["user_id"].text(), notification["params"]["friend_id"].text());
    if (notification["type"].text() != u"message" || chat.userId.isEmpty() || chat.friendId.isEmpty())
        return;

    UserProfile::user().hasNotifications = true;
    auto* owner = new QObject(&_lookups);

    // If user 7 is signed in, a message with user_id 7 and friend_id 9 loads friend 9; for friend
    // 9 the same message loads user 7.
    const bool isTraveller = chat.userId == UserProfile::user().id;
    ServiceCommand& lookup = isTraveller
                                 ? static_cast<ServiceCommand&>(makeCommand<GetFriendFilterID>(chat.friendId))
                                 : makeCommand<GetUserCommand>(chat.userId);
    lookup
        .onComplete(owner,
                    [this, owner, chat, isTraveller](const Json& reply) {
                        // Deferred, because the callback now running belongs to this owner.
                        owner->deleteLater();
                        ChatVO loaded = chat;
                        Json& party = isTraveller ? loaded.friend_ : loaded.user;
                        party = reply[isTraveller ? "friend" : "user"];
                        // A reply without the expected record counts as a failure, even though the
                        // request itself succeeded.
                        if (party.isRecord())
                            onPartyLoaded(loaded);
                        else
                            onLookupFailed();
                    })
        .onError(owner,
                 [this, owner](const ServiceFailure&) {
                     owner->deleteLater();
                     onLookupFailed();
                 })
        .load();
}

void PushNotifications::onPartyLoaded(const ChatVO& chat)
{
    // There is room for one, so a later conversation replaces the one waiting.
    if (UserProfile::user().isSigningIn())
        _waiting = chat;
    else
        emit conversationReady(chat);
}

void PushNotifications::onLookupFailed()
{
    // No conversation will open to clear the flag, so it is cleared here.
    UserProfile::user().hasNotifications = false;
    emit routingFailed();
}
