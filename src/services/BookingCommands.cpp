/*
 * Builds the requests that create, list, pay, answer and delete bookings. Two helpers shape the
 * larger bodies: `bodyOf` nests the traveller and the days in a booking, and `payment` serves both
 * kinds of card payment. Accepting and rejecting go through `BookingAnswer`, which gives them one
 * method, spinner and set of toasts, so that they differ only in their address.
 */
#include "services/BookingCommands.h"

#include "languages/Messages.h"
#include "model/UserProfile.h"
#include "platform/Platform.h"

namespace {

QJsonObject bodyOf(const BookingRequest& data)
{
    QJsonArray days;
    // Each day becomes a record of its own, in the order of `periods`, with its counts as text: 2
    // visitors and no children give "2" and "0".
    for (const BookedDay& day : data.periods) {
        days.append(QJsonObject{{"scheduled_at", day.scheduled_at},
                                {"period", day.period},
                                {"visitors", QString::number(day.visitors)},
                                {"children", QString::number(day.children)}});
    }
    const UserProfile& user = UserProfile::user();
    // Name, age and occupation are those given for this booking, whereas the nationality comes
    // from the signed-in user's profile.
    const QJsonObject traveller{{"name", data.user_name},
                                {"age", data.user_age},
                                {"occupation", data.user_occupation},
                                {"nationality", user.nacionality}};
    // The ids of the friend and the city are passed on as the JSON values they are in the record.
    // The user's id is held as text and becomes a number here; text that isn't a number would
    // become 0.
    return {{"friend_id", data.friendRecord["id"].value()},
            {"booking", QJsonObject{{"city_id", data.friendRecord["city"]["id"].value()},
                                    {"user_id", user.id.toLongLong()},
                                    {"user_attributes", traveller},
                                    {"dates_attributes", days},
                                    {"traffic_source", data.bookTraffic_source},
                                    {"traveling_with", data.bookTravelWith}}}};
}

// `forKey` says what is being paid for: "friend_id" for a registration fee, "booking_id" for a
// booking. The card's data has the same shape in both cases.
QJsonObject payment(const QString& forKey, const QString& forId, const CreditCard& card)
{
    return {{forKey, forId},
            {"payment_transaction", QJsonObject{{"credit_card_holder_name", card.holder_name},
                                                {"credit_card_expiration_date", card.expiration_date},
                                                {"credit_card_number", card.number},
                                                {"credit_card_security_code", card.security_code}}}};
}

} // namespace

UpdateBookingCommand::UpdateBookingCommand(const BookingRequest& data)
    : SOLKCommand({.url = api("friends/{}/bookings", {data.friendRecord["id"].text()}),
                   .payload = bodyOf(data),
                   .headers = Headers::Empty,
                   .spinner = Messages::UpdatingBooking})
{}

// The random `nocache` value makes requests differ from one another, so that a cached answer isn't
// taken for the current list after a booking has changed.
GetBookingCommand::GetBookingCommand(bool isUser, const QString& id)
    : SOLKCommand({.method = "GET",
                   .url = api(isUser ? "users/{}/bookings" : "friends/{}/bookings", {id}),
                   .payload = {{"nocache", Platform::random().fraction()}},
                   .spinner = Messages::GetBooking,
                   .isPersonal = true})
{}

// The profile's `friend_id` goes into both path and body, so it must be set before this command is
// made.
PaymentService::PaymentService(const CreditCard& card)
    : SOLKCommand({.url = api("friends/{}/payments", {UserProfile::user().friend_id}),
                   .payload = payment("friend_id", UserProfile::user().friend_id, card),
                   .headers = Headers::Empty,
                   .spinner = ""})
{}

// Works without the reply: the session shows the friend as online without the profile being
// fetched again.
void PaymentService::updateSession(const Json& /*reply*/)
{
    UserProfile::user().friend_state = FriendState::ONLINE;
}

// Names the booking in the body only, and unlike `PaymentService` leaves the user's profile alone.
BookingPayment::BookingPayment(const QString& book_id, const CreditCard& card)
    : SOLKCommand({.url = api("payments"),
                   .payload = payment("booking_id", book_id, card),
                   .headers = Headers::Empty,
                   .spinner = ""})
{}

// The address itself carries the answer, so there is no payload. It arrives complete, which lets a
// subclass choose between the API and the web site.
BookingAnswer::BookingAnswer(const QString& url)
    : SOLKCommand({.method = "get",
                   .url = url,
                   .spinner = Messages::UpdatingBooking,
                   .successToast = Messages::UpdateSuccessful,
                   .failureToast = "Ups! Changes could not be saved, try again."})
{}

// The API's accept and cancel paths really have no "bookings/" in front.
BookingAccept::BookingAccept(const QString& booking_id, const QString& payment_id)
    : BookingAnswer(api("{}/payments/{}/complete", {booking_id, payment_id}))
{}

// Goes to the web site, where the path does begin with the bookings: booking 12 and payment 34
// give "en/bookings/12/paypal_payments/34/complete".
BookingAcceptPaypal::BookingAcceptPaypal(const QString& booking_id, const QString& payment_id)
    : BookingAnswer(site("en/bookings/{}/paypal_payments/{}/complete", {booking_id, payment_id}))
{}

// Needs no payment id: booking 12 gives the path "12/cancel".
BookingReject::BookingReject(const QString& booking_id) : BookingAnswer(api("{}/cancel", {booking_id})) {}

DeleteTrip::DeleteTrip(const QString& id)
    : SOLKCommand({.method = "DELETE", .url = api("trips/{}", {id}), .spinner = Messages::DeletingTrip})
{}
