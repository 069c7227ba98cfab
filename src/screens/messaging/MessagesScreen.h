// One conversation between a traveller and a Local Friend, kept current by polling while it shows.
#pragma once

#include "kit/Fields.h"
#include "platform/Clock.h"
#include "screens/base/BaseScreen.h"
#include "screens/messaging/ChatLines.h"

class MessagesScreen : public BaseScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the shell")
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY opened)
    Q_PROPERTY(bool canBook READ isTravellerSide NOTIFY opened)
    Q_PROPERTY(QString ownPicture READ ownPicture NOTIFY opened)
    Q_PROPERTY(QString partyPicture READ partyPicture NOTIFY opened)
    Q_PROPERTY(ChatLines* lines MEMBER _lines CONSTANT)
    Q_PROPERTY(TextField* input MEMBER _input CONSTANT)

public:
    static inline const QString SHOW_CHECKOUT = "showCheckout";
    /// From the end of one poll to the start of the next.
    static constexpr auto POLL_PAUSE = 5000ms;

    void initialize() override;
    void setData(const ScreenData& data) override;
    void onLeave() override { _polling.reset(); }

    [[nodiscard]] bool isOpen() const { return _chat.has_value(); }
    [[nodiscard]] bool isTravellerSide() const;
    [[nodiscard]] QString ownPicture() const;
    [[nodiscard]] QString partyPicture() const;
    /// Whether a pushed message of `chat` may take the screen over: it is another conversation, and nothing
    /// that the user has typed would be lost.
    [[nodiscard]] bool givesWayTo(const ChatVO& chat) const;

    /// Whether `id` is the highest so far, which it then stays.
    bool isNewMessage(qint64 id);

    Q_INVOKABLE void send();
    Q_INVOKABLE void book();

signals:
    void opened();
    /// The list should glide to its end.
    void linesArrived();

private:
    static constexpr qint64 NO_ID = -1;

    void poll();
    void readReply(const Json& reply);
    void takeMessages(const QList<ChatLine>& messages);
    void pollLater();
    void takeBack(qint64 echoId, const QString& text);

    std::optional<ChatVO> _chat;
    ChatLines* _lines = new ChatLines(this);
    TextField* _input = new TextField(this);
    qint64 _lastId = NO_ID;
    qint64 _lastEchoId = 0;
    /// What failed sends have put back at the start of the input.
    QString _returned;
    /// Owns the poll under way and the wait for the next, so both end with it.
    std::unique_ptr<QObject> _polling;
};
