// A conversation between a traveller and a Local Friend.
#pragma once

#include "corbel/net/Json.h"

#include <QDateTime>

struct ChatVO
{
    explicit ChatVO(const Json& record);
    ChatVO(const QString& user_id, const QString& friend_id);

    [[nodiscard]] QString city() const { return friend_["city"]["name"].text(); }

    /// Of the last message: the server's digits taken as local time. Now, when the record names none.
    QDateTime date;
    bool unread = false;
    /// The traveller's user id.
    QString userId;
    /// The Local Friend's id, which is not a user id.
    QString friendId;
    /// The other party's record, set by whoever opens the conversation: a traveller needs `friend_`, a Local
    /// Friend needs `user`.
    Json friend_;
    Json user;
};
