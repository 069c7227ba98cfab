// The card of a booking made with the signed-in Local Friend, who accepts or declines it here.
#pragma once

#include "screens/booking/trips/BookingCard.h"

// Everything here turns on the state NEW: `awaitsAnswer` shows it to QML, and `canAnswer` adds
// what must hold before a command is sent.
class BookItem : public BookingCard
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a screen")
    Q_PROPERTY(bool awaitsAnswer READ awaitsAnswer NOTIFY statusChanged)

public:
    BookItem(const BookingVO& data, bool header, ConversationOpener& opener)
        : BookingCard(data, data.raw["user"], header, opener)
    {}

    // Read again on `statusChanged`, which `takeState` emits after changing the state.
    [[nodiscard]] bool awaitsAnswer() const { return _booking.name == BookingState::NEW; }

    Q_INVOKABLE void accept();
    Q_INVOKABLE void decline();
    void sendMessage() override { _opener.openWithTraveller(_booking.raw["user"]); }

private:
    // Drops a tap while an earlier answer is pending, and a booking without an id, which no
    // command could name.
    [[nodiscard]] bool canAnswer() const { return awaitsAnswer() && !_isAnswering && !_booking.id.isEmpty(); }
    void answer(ServiceCommand& command, const QString& newState);
    void takeState(const QString& state);

    bool _isAnswering = false;
};
