// One conversation on the message board. It loads the other party, and from then on a tap opens it.
#pragma once

#include "components/ScreenNode.h"

class ChatItem : public ScreenNode
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the message board")
    Q_PROPERTY(bool unread READ isUnread CONSTANT)
    Q_PROPERTY(bool isLoaded READ isLoaded NOTIFY loaded)
    Q_PROPERTY(QString name READ name NOTIFY loaded)
    Q_PROPERTY(QString city READ city NOTIFY loaded)
    Q_PROPERTY(QString picture READ picture NOTIFY loaded)

public:
    ChatItem(const ChatVO& data, QObject* parent);

    [[nodiscard]] bool isUnread() const { return _chat.unread; }
    [[nodiscard]] bool isLoaded() const { return party().isRecord(); }
    [[nodiscard]] QString name() const;
    /// The Local Friend's, on both sides.
    [[nodiscard]] QString city() const;
    [[nodiscard]] QString picture() const;

    Q_INVOKABLE void open();

signals:
    void loaded();

private:
    [[nodiscard]] const Json& party() const { return _isTravellerSide ? _chat.friend_ : _chat.user; }
    void takeParty(const Json& reply);

    ChatVO _chat;
    bool _isTravellerSide;
};
