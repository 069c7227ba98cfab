/*
 * Loads the party of a conversation that isn't the signed-in user, and hands the conversation on
 * when its row is tapped. The constructor settles the user's side once, and that choice decides
 * the request, the reply's key and the picture's field. Until takeParty() has stored a record,
 * open() does nothing.
 */
#include "screens/messaging/ChatItem.h"

#include "components/ConversationOpener.h"
#include "components/PartyName.h"
#include "kit/ShownText.h"
#include "model/UserProfile.h"
#include "services/AccountCommands.h"
#include "services/FriendCommands.h"

ChatItem::ChatItem(const ChatVO& data, QObject* parent)
    : ScreenNode(parent), _chat(data), _isTravellerSide(data.friendId != UserProfile::user().friend_id)
{
    const auto take = [this](const Json& reply) { takeParty(reply); };
    if (_isTravellerSide)
        makeCommand<GetFriendFilterID>(data.friendId).onComplete(this, take).load();
    else
        makeCommand<GetUserCommand>(data.userId).onComplete(this, take).load();
}

void ChatItem::takeParty(const Json& reply)
{
    if (_isTravellerSide)
        _chat.friend_ = reply["friend"];
    else
        _chat.user = reply["user"];
    emit loaded();
}

QString ChatItem::name() const
{
    return partyName(party());
}

QString ChatItem::city() const
{
    // On the friend's side the Local Friend is the signed-in user, so the city comes from the
    // session's profile.
    return ShownText::ofName(_isTravellerSide ? _chat.city() : UserProfile::user().city.name).simplified();
}

QString ChatItem::picture() const
{
    return party()[_isTravellerSide ? "image" : "photo"].picture("thumb_url");
}

void ChatItem::open()
{
    if (!isLoaded())
        return;
    sendData(_chat);
    dispatchEvent(ConversationOpener::MESSAGE_FRIEND);
}
