// The commands of conversations. A conversation is named by its traveller's user id and its Local Friend's
// id.
#pragma once

#include "services/SOLKCommand.h"

class GetMessagesBoard : public SOLKCommand
{
public:
    /// The signed-in user's conversation records as they were loaded last.
    static inline QList<Json> CONVERSATIONS;

    enum class Spinner { None, Shown };

    explicit GetMessagesBoard(Spinner spinner = Spinner::None);

protected:
    void updateSession(const Json& reply) override { CONVERSATIONS = reply.records(); }
};

class GetMessageCommand : public SOLKCommand
{
public:
    GetMessageCommand(const QString& user_id, const QString& friend_id);
};

class NewMessageCommand : public SOLKCommand
{
public:
    NewMessageCommand(const QString& message, const QString& user_id, const QString& friend_id);
};
