/*
 * Loads the message records, keeps them in the session and shows one row for each conversation.
 * conversationsOf() merges records of the same pair before sorting, and each resulting row then
 * loads its other party by itself.
 */
#include "screens/messaging/MessagesBoardScreen.h"

#include "model/Badges.h"
#include "model/UserProfile.h"
#include "screens/messaging/ChatItem.h"
#include "services/MessageCommands.h"

namespace {

/// One for each pair, from its first record: the unread ones first, and within each group the latest.
QList<ChatVO> conversationsOf(const QList<Json>& records)
{
    QList<ChatVO> chats;
    // Indexes into chats, which hold only until the sort below.
    QHash<QString, qsizetype> positions;
    for (const Json& record : records) {
        const ChatVO chat(record);
        if (chat.userId.isEmpty() || chat.friendId.isEmpty())
            continue;
        const QString pair = chat.userId + '-' + chat.friendId;
        if (positions.contains(pair)) {
            // One unread record marks the whole conversation: a read record followed by an unread
            // one gives a single unread row. This has to precede the sort, which reads the flag.
            chats[positions[pair]].unread |= chat.unread;
        } else {
            positions[pair] = chats.size();
            chats << chat;
        }
    }
    // Being stable, it leaves conversations with equal flags and dates in the server's order.
    std::ranges::stable_sort(chats, [](const ChatVO& a, const ChatVO& b) {
        return a.unread == b.unread ? a.date > b.date : a.unread;
    });
    return chats;
}

} // namespace

void MessagesBoardScreen::initialize()
{
    BaseScreen::initialize();
    setTitle("MESSAGES BOARD");
    makeCommand<GetMessagesBoard>()
        .onComplete(this, [this](const Json& reply) { showConversations(reply.records()); })
        .load();
}

void MessagesBoardScreen::showConversations(const QList<Json>& records)
{
    UserProfile& user = UserProfile::user();
    user.messages = records;
    Badges::messagesComplete();

    for (const ChatVO& chat : conversationsOf(user.messages))
        _rows->append(new ChatItem(chat, this));
    // Set only once a reply has come, so a board that is still loading doesn't claim to be empty.
    _isEmpty = _rows->count() == 0;
    emit loaded();
}
