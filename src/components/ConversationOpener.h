// Leads to the signed-in user's conversation with somebody, and starts it with the standard first message
// when there is none. It ends in `sendData` with a ChatVO and MESSAGE_FRIEND, both bubbling to the screen, or
// in an alert. A screen keeps one opener, which ignores further taps while it waits for the server.
#pragma once

#include "components/ScreenNode.h"

class ServiceCommand;

class ConversationOpener : public ScreenNode
{
    Q_OBJECT

public:
    static inline const QString MESSAGE_FRIEND = "messageFriend";
    static inline const QString SHOW_LOGIN = "showLogin";

    explicit ConversationOpener(ScreenNode* screen) : ScreenNode(screen) {}

    /// For a Local Friend's profile: loads the conversations afresh first, and leads a visitor to SHOW_LOGIN.
    void openFromProfile(const Json& friendRecord);

    /// These search the conversations as they were loaded last.
    void openWithFriend(const Json& friendRecord);
    void openWithTraveller(const Json& userRecord);
    /// Fetches the Local Friend's record first.
    void openWithFriendId(const QString& id);

private:
    /// Tells the user why not, unless the reason is a request under way.
    [[nodiscard]] bool canOpen(const QString& partyId) const;
    void request(ServiceCommand& command, const std::function<void(const Json&)>& next);
    void findOrStart(const ChatVO& wanted);
    void handOver(const ChatVO& chat);

    bool _isWaiting = false;
};
