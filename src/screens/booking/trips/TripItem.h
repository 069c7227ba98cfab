// The card of one of the traveller's own bookings, from which an unfinished one is paid.
#pragma once

#include "screens/booking/trips/BookingCard.h"

class TripItem : public BookingCard
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a screen")
    Q_PROPERTY(bool canPay READ canPay CONSTANT)

public:
    static inline const QString PAYMENT = "payment";

    TripItem(const BookingVO& data, bool header, ConversationOpener& opener);

    [[nodiscard]] bool canPay() const { return _booking.name == BookingState::UNFINISHED; }

    Q_INVOKABLE void pay();
    void sendMessage() override;

private:
    /// A booking names its Local Friend only; the conversation and the checkout need the whole record.
    bool _hasFullFriend = false;
};
