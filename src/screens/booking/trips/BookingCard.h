// What a traveller's trip and a Local Friend's booking both show: the dates, the other party and the status,
// under the city's name where a new city begins. BookingCardView draws it.
#pragma once

#include "components/ConversationOpener.h"
#include "kit/ShownText.h"

class BookingCard : public ScreenNode
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a screen")
    Q_PROPERTY(QString title MEMBER _title CONSTANT)
    Q_PROPERTY(QString startDate READ startDate CONSTANT)
    Q_PROPERTY(QString endDate READ endDate CONSTANT)
    Q_PROPERTY(QString partyName MEMBER _partyName CONSTANT)
    Q_PROPERTY(QString status READ status NOTIFY statusChanged)
    Q_PROPERTY(QString statusStyle READ statusStyle NOTIFY statusChanged)

public:
    [[nodiscard]] QString startDate() const { return ShownText::ofName(_booking.start_date); }
    [[nodiscard]] QString endDate() const { return ShownText::ofName(_booking.end_date); }
    [[nodiscard]] QString status() const { return ShownText::ofName(_booking.name).toUpper(); }
    [[nodiscard]] QString statusStyle() const;

    /// Opens or starts the conversation with the other party.
    Q_INVOKABLE virtual void sendMessage() = 0;

signals:
    void statusChanged();

protected:
    /// The card becomes a child of the opener's screen.
    BookingCard(const BookingVO& booking, const Json& party, bool header, ConversationOpener& opener);

    BookingVO _booking;
    ConversationOpener& _opener;

private:
    QString _title;
    QString _partyName;
};
