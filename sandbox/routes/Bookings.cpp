// A booking is "unfinished" until its fee is paid, then "new" until the Local Friend accepts it ("paid") or
// declines it ("cancelled").
#include "sandbox/routes/Handlers.h"
#include "sandbox/routes/Records.h"
#include "sandbox/store/Prices.h"

namespace sandbox {

namespace {

// Applies to visitors and children separately, so a day can have up to 200 people.
constexpr int MAX_PARTY = 100;

QJsonObject bookingRecord(const Call& call, const Row& booking)
{
    const QString name = booking.text("name");
    QJsonObject record = booking.pick({"id", "state", "name", "value"});
    // Splits at the first space: "Ana Maria Silva" gives "Ana" and "Maria Silva". A single word
    // leaves the last name empty.
    record["first_name"] = name.section(' ', 0, 0);
    record["last_name"] = name.section(' ', 1);
    record["city"] = cityRecord(booking.integer("city_id"));
    record["location"] = requireCity(booking["city_id"]).name;
    record["friend"] = call.find("friends", booking.integer("friend_id")).pick({"id", "name"});
    record["user"] = publicUserRecord(call, call.find("users", booking.integer("user_id")));
    // `createBooking` inserts the days one by one, so ordering by rowid gives them as the
    // traveller sent them.
    record["dates"] =
        records(call.db.rows("SELECT * FROM booked_days WHERE booking_id = ? ORDER BY rowid", {booking.id()}),
                [](const Row& day) {
                    return day.pick({"scheduled_at", "period", "visitors", "children"});
                });
    record["payments"] = records(call.db.rows("SELECT * FROM payments WHERE booking_id = ?", {booking.id()}),
                                 [](const Row& payment) {
                                     return payment.pick({"id", "payer_id"});
                                 });
    return record;
}

// Loads the row by id instead of taking one from the caller, so the answer shows updates that were
// just made.
Response bookingResponse(Call& call, int id, int status = status::OK)
{
    return wrapped("booking", bookingRecord(call, call.find("bookings", id)), status);
}

// `sql` needs exactly one placeholder, which gets the id from the path. Whether the user may see
// that list is for the caller to check first.
Response bookingList(Call& call, const QString& sql)
{
    return wrapped("bookings", records(call.db.rows(sql, {call.id()}),
                                       [&](const Row& booking) { return bookingRecord(call, booking); }));
}

/// Adds a day to the booking and gives its price.
double bookDay(Call& call, int bookingId, const Row& host, const QJsonValue& day)
{
    // Takes months and days with or without a leading zero and stores them with one, so that the
    // comparison of dates as text below finds every clash. An unreadable date becomes an empty
    // text and is refused.
    const QString date = QDate::fromString(asText(day["scheduled_at"]), "yyyy-M-d").toString(Qt::ISODate);
    const QString period = asText(day["period"]);
    const int visitors = asInteger(day["visitors"]);
    const int children = asInteger(day["children"]);
    const bool isFullDay = period == u"full day";
    require(!date.isEmpty() && (isFullDay || period == u"morning" || period == u"afternoon"),
            "A day needs a date and a period.");
    // `asInteger` gives 0 for a missing number, so leaving out the visitors is refused, while
    // leaving out the children means none.
    require(visitors >= 1 && visitors <= MAX_PARTY && children >= 0 && children <= MAX_PARTY,
            "The size of the party is out of range.");

    // An unpaid booking holds its days only against the same traveller, who can go and pay for it instead.
    require(!call.db.row("SELECT id FROM bookings JOIN booked_days ON id = booking_id "
                         "WHERE friend_id = ? AND scheduled_at = ? AND (? OR period IN (?, 'full day')) "
                         "AND (state IN ('new', 'paid') OR (state = 'unfinished' AND user_id = ?))",
                         {host.id(), date, isFullDay, period, call.user.id()}),
            "The Local Friend is already booked on " + date + '.');
    // The row has to be in place before the next day is checked: it belongs to an unfinished
    // booking of the same user, so a period listed twice in one request is refused. A morning and
    // an afternoon of one date go together, but a full day clashes with either. The values follow
    // the column order of the table.
    call.db.run("INSERT INTO booked_days VALUES (?, ?, ?, ?, ?)",
                {bookingId, date, period, visitors, children});
    // Children are recorded but do not enter the price.
    return prices::day(host["fullday"].toDouble(), isFullDay, visitors);
}

// Only the Local Friend who was booked can answer. A "new" booking can go to either state; an
// "unfinished" one can't be answered, and "paid" can't turn into "cancelled" here, nor the
// reverse.
Response decide(Call& call, const QString& state)
{
    const Row booking = call.find("bookings", call.id());
    call.requireOwnFriend(booking.integer("friend_id"));
    // Saying the same again succeeds, for a client that never got the first answer.
    require(booking.text("state") == u"new" || booking.text("state") == state,
            "This booking is not waiting for an answer.");
    call.update("bookings", booking.id(), "state", state);
    return bookingResponse(call, booking.id());
}

// `byPayPal` says which kind of payment the route expects: a PayPal payment has a text in
// `payer_id`, a card payment has none.
Response accept(Call& call, bool byPayPal)
{
    // The path holds two ids, the booking first and the payment second.
    const Row payment = call.find("payments", call.id(1));
    // A payment of another booking or of the other kind gets the same answer as one that doesn't
    // exist.
    require(payment.integer("booking_id") == call.id() && payment["payer_id"].isString() == byPayPal,
            "Not found.", status::NOT_FOUND);
    return decide(call, "paid");
}

} // namespace

Response createBooking(Call& call)
{
    const QJsonValue sent = call.body["booking"];
    const QJsonArray days = sent["dates_attributes"].toArray();
    const Row host = call.find("friends", call.id());
    // Travellers book in their own name only, and not with themselves.
    requireAllowed(asInteger(sent["user_id"]) == call.user.id() && host.integer("user_id") != call.user.id());
    require(host.text("state") == u"online", "This Local Friend takes no bookings.");
    // A missing or malformed list arrives here as an empty array and is refused too.
    require(!days.isEmpty(), "A booking needs at least one day.");

    // The booking goes in before its days because they refer to its id. Its value starts at 0 and
    // is set once all days have been priced.
    const int id = call.db.run(
        "INSERT INTO bookings (user_id, friend_id, city_id, state, name, value) "
        "VALUES (?, ?, ?, 'unfinished', ?, 0)",
        {call.user.id(), host.id(), host.integer("city_id"), asText(sent["user_attributes"]["name"])});
    double value = 0;
    for (const QJsonValue day : days)
        value += bookDay(call, id, host, day);
    // Converted once, after the sum, not day by day.
    call.update("bookings", id, "value", prices::toCents(value));
    return bookingResponse(call, id, status::CREATED);
}

Response listTrips(Call& call)
{
    // The id in the path is a user here, whereas in `listBookings` it is a Local Friend.
    requireAllowed(call.id() == call.user.id());
    return bookingList(call, "SELECT * FROM bookings WHERE user_id = ? ORDER BY id DESC");
}

Response listBookings(Call& call)
{
    call.requireOwnFriend(call.id());
    return bookingList(call, "SELECT * FROM bookings WHERE friend_id = ? ORDER BY id DESC");
}

Response acceptCardBooking(Call& call)
{
    return accept(call, false);
}

Response acceptPayPalBooking(Call& call)
{
    return accept(call, true);
}

Response declineBooking(Call& call)
{
    // Leaves out the payment check of `accept`, since declining names no payment.
    return decide(call, "cancelled");
}

Response deleteTrip(Call& call)
{
    const Row booking = call.find("bookings", call.id());
    // Either side may delete: the traveller, or the Local Friend who was booked. Anyone else is
    // refused.
    if (booking.integer("user_id") != call.user.id())
        call.requireOwnFriend(booking.integer("friend_id"));
    // Stops "new" as well as "paid", as the fee has been paid in both.
    require(booking.text("state") == u"unfinished" || booking.text("state") == u"cancelled",
            "A booking that is paid for can't be deleted.");
    call.db.run("DELETE FROM bookings WHERE id = ?", {booking.id()});
    return wrapped("success", true);
}

} // namespace sandbox
