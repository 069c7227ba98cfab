// Tags the device with the signed-in user, and turns a pushed message into the conversation to open.
#pragma once

#include "model/chat/ChatVO.h"

#include <QObject>

class PushNotifications : public QObject
{
    Q_OBJECT

public:
    /// Sets the service up, once per run, and tags the device. Says so when notifications are off.
    void initializeNotifications();
    /// Removes the tags and drops whatever is being routed.
    void forgetUser();
    /// A conversation waits for a running sign-in, which has to finish on its own screen.
    void onSignInEnded();

signals:
    /// The other party is loaded. Whoever opens the conversation clears `hasNotifications`.
    void conversationReady(const ChatVO& chat);
    /// The other party could not be loaded, so nothing will open.
    void routingFailed();

private:
    void onNotification(const QJsonObject& customData);
    void onPartyLoaded(const ChatVO& chat);
    void onLookupFailed();

    bool _isSetUp = false;
    bool _isTagged = false;
    /// Each lookup under way has a child here that owns its callbacks. Every one that answers opens its
    /// conversation, so the last answer wins.
    QObject _lookups;
    std::optional<ChatVO> _waiting;
};
