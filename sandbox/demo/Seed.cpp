/*
 * Turns the demo tables into database rows. seed() looks for a first user and, only if there is
 * none, adds the people, then the bookings, then the messages. The people come first because each
 * booking reads its host's city and price back from the friends table. Dates and times are counted
 * from backend.now(), so the data is as old as its tables say on the day it is made.
 */
#include "sandbox/demo/Seed.h"

#include "sandbox/demo/People.h"
#include "sandbox/store/Prices.h"

namespace sandbox::demo {

namespace {

void addBooking(Backend& backend, const Booking& booking)
{
    constexpr int VISITORS = 2;
    Database& db = backend.db;
    const Row host = db.row("SELECT * FROM friends WHERE id = ?", {booking.host.friendId});
    // The total is stored with the booking: the number of days times prices::day() for this host's
    // full-day rate and two visitors.
    db.run("INSERT INTO bookings VALUES (?, ?, ?, ?, ?, ?, ?)",
           {booking.id, booking.traveller.userId, host.id(), host.integer("city_id"), booking.state,
            booking.traveller.name, booking.days * prices::day(host["fullday"].toDouble(), true, VISITORS)});
    // firstDay counts from today's local date. With firstDay 5 and 2 days, the rows are for today
    // + 5 and today + 6.
    for (int day = 0; day < booking.days; ++day) {
        const QDate date = backend.now().toLocalTime().date().addDays(booking.firstDay + day);
        db.run("INSERT INTO booked_days VALUES (?, ?, 'full day', ?, 0)",
               {booking.id, date.toString(Qt::ISODate), VISITORS});
    }
    // A paymentId of 0 stands for a booking without a payment, which gets no row here. The payer
    // is null unless the booking was paid by PayPal.
    if (booking.paymentId != 0)
        db.run("INSERT INTO payments VALUES (?, ?, ?)",
               {booking.paymentId, booking.id, booking.byPayPal ? "DEMOPAYER0001" : QString()});
}

struct Message
{
    int hoursAgo;
    Account from;
    Account to;
    const char* body;
};

/// Oldest first. Those of the last day are unread.
constexpr Message MESSAGES[] = {
    {1900, TRAVELLER, LISBON_HOST, "Hi Inês! One day in Lisboa and a weakness for pastries. Can you help?"},
    {1897, LISBON_HOST, TRAVELLER,
     "You have come to the right person. Bring flat shoes, the hills are real."},
    {1770, TRAVELLER, LISBON_HOST, "Thank you for a wonderful day. My legs have nearly forgiven you."},
    {150, TRAVELLER, PAID_HOST, "Hello Beatriz, we are two and it's our first time in Brazil."},
    {146, PAID_HOST, TRAVELLER,
     "Welcome! I have accepted both days. Shall I meet you at your hotel at nine?"},
    {120, TRAVELLER, PAID_HOST, "Nine is perfect. See you there!"},
    {75, TRAVELLER, FRIEND, "Hi Marina! I'd love to see the street art and eat where you eat."},
    {72, FRIEND, TRAVELLER, "Oi Tom! Sorry, I'm away on the first date you picked. Would the week after do?"},
    {50, TRAVELLER, FRIEND, "It would. I have just booked the new date."},
    {5, PAYPAL_GUEST, FRIEND,
     "Hello Marina, I have booked two days. Is there a football match we could go to?"},
    {2, FRIEND, TRAVELLER,
     "Lovely! I'll check my calendar and confirm today. Is there anything you don't eat?"},
};

void addMessage(Backend& backend, const Message& message)
{
    // A sender with a friendId other than 0 is the host. A question and its answer are so filed
    // under the same traveller and host, and differ only in sender and receiver.
    const bool isFromHost = message.from.friendId != 0;
    const Account& traveller = isFromHost ? message.to : message.from;
    const Account& host = isFromHost ? message.from : message.to;
    backend.db.run("INSERT INTO messages VALUES (NULL, ?, ?, ?, ?, ?, ?)",
                   {traveller.userId, host.friendId, message.from.userId, message.to.userId, message.body,
                    timeText(backend.now().addDuration(-std::chrono::hours(message.hoursAgo)))});
}

} // namespace

void seed(Backend& backend, const QString& password)
{
    if (!backend.db.row("SELECT id FROM users LIMIT 1")) {
        addPeople(backend);
        for (const Booking& booking : BOOKINGS)
            addBooking(backend, booking);
        for (const Message& message : MESSAGES)
            addMessage(backend, message);
    }
    // Runs for new and existing databases alike. It has to follow addPeople(), so that accounts
    // just added get their hash too.
    backend.db.run("UPDATE users SET password_hash = ? WHERE is_demo",
                   {backend.credentials.hashPassword(password)});
}

} // namespace sandbox::demo
