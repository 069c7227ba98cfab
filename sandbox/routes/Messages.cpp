#include "sandbox/routes/Handlers.h"

namespace sandbox {

namespace {

/// The user id of the other party, for a signed-in user who is one of the two.
int requireParty(const Call& call, int userId, int friendId)
{
    const int traveller = call.find("users", userId).id();
    const int host = call.find("friends", friendId).integer("user_id");
    requireAllowed(call.user.id() == traveller || call.user.id() == host);
    return call.user.id() == traveller ? host : traveller;
}

QJsonObject messageRecord(const Row& message, const Row& author)
{
    QJsonObject record = message.pick({"id", "body", "created_at"});
    record["author"] = QJsonObject{{"id", message["author_id"]}, {"name", author["name"]}};
    return record;
}

} // namespace

Response listConversations(Call& call)
{
    const QList<Row> lastMessages = call.db.rows(
        "SELECT * FROM messages WHERE id IN (SELECT max(id) FROM messages "
        "WHERE ? IN (author_id, recipient_id) GROUP BY user_id, friend_id) ORDER BY created_at DESC",
        {call.user.id()});
    const QString viewed = call.user.text("last_viewed_messages");
    return jsonResponse(records(lastMessages, [&](const Row& message) {
        // The app calls a conversation unread when its time is after the user's last look, whoever wrote
        // last. So the time of the user's own message is capped at that look.
        const QString written = message.text("created_at");
        const QString time =
            message.integer("author_id") == call.user.id() ? std::min(written, viewed) : written;
        QJsonObject record = message.pick({"user_id", "friend_id"});
        record["last_created_at"] = time;
        record["unread"] = time > viewed;
        return record;
    }));
}

Response listMessages(Call& call)
{
    const int userId = call.request.parameter("conversation[user]").toInt();
    const int friendId = call.request.parameter("conversation[friend]").toInt();
    requireParty(call, userId, friendId);
    const QList<Row> messages =
        call.db.rows("SELECT messages.*, name FROM messages JOIN users ON users.id = author_id "
                     "WHERE user_id = ? AND friend_id = ? ORDER BY messages.id DESC",
                     {userId, friendId});
    return wrapped("messages",
                   records(messages, [](const Row& message) { return messageRecord(message, message); }));
}

Response createMessage(Call& call)
{
    // The token says who writes, and so who receives; `author_id` and `recipient_id` are not trusted.
    const int userId = asInteger(call.body["user_id"]);
    const int friendId = asInteger(call.body["friend_id"]);
    const int recipient = requireParty(call, userId, friendId);
    const QString body = asText(call.body["body"]);
    require(!body.isEmpty(), "The message can't be blank.");
    const int id =
        call.db.run("INSERT INTO messages (user_id, friend_id, author_id, recipient_id, body, created_at) "
                    "VALUES (?, ?, ?, ?, ?, ?)",
                    {userId, friendId, call.user.id(), recipient, body, call.backend.timestamp()});
    return wrapped("message", messageRecord(call.find("messages", id), call.user), status::CREATED);
}

} // namespace sandbox
