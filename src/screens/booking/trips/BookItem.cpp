/*
 * Sends the Local Friend's answer to a new booking and, once the server has agreed, carries the
 * new state to the card, the profile's records and the badge. Both answers pass through `answer`,
 * which holds off a second one while the first is under way.
 */
#include "screens/booking/trips/BookItem.h"

#include "model/Badges.h"
#include "model/UserProfile.h"
#include "services/BookingCommands.h"

void BookItem::accept()
{
    // Just the first payment counts. Without one, or without its id, accepting does nothing.
    const Json payment = _booking.raw["payments"].at(0);
    const QString paymentId = payment["id"].text();
    if (!canAnswer() || paymentId.isEmpty())
        return;
    // A `payer_id` marks a payment made through PayPal, which has its own command.
    if (payment["payer_id"].isNull())
        answer(makeCommand<BookingAccept>(_booking.id, paymentId), BookingState::PAID);
    else
        answer(makeCommand<BookingAcceptPaypal>(_booking.id, paymentId), BookingState::PAID);
}

void BookItem::decline()
{
    if (canAnswer())
        answer(makeCommand<BookingReject>(_booking.id), BookingState::CANCELLED);
}

// The card keeps its old state until the reply arrives. A failure unlocks it for another try;
// after a success the new state itself rules out a second answer.
void BookItem::answer(ServiceCommand& command, const QString& newState)
{
    _isAnswering = true;
    command.onComplete(this, [this, newState](const Json&) { takeState(newState); })
        .onError(this, [this](const ServiceFailure&) { _isAnswering = false; })
        .load();
}

void BookItem::takeState(const QString& state)
{
    _booking.name = state;
    emit statusChanged();

    // The menu's badge must not go on asking for an answer that has been given.
    for (Json& record : UserProfile::user().bookings) {
        if (record["id"].text() == _booking.id)
            record = record.with("state", QJsonValue(state));
    }
    Badges::bookingsComplete();
}
