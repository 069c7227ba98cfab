/*
 * Settles the two things that can be owed, a traveller's booking and a Local Friend's registration
 * fee, each by card or through a PayPal test page. Both ways end in settleBooking() or
 * settleFee(), which demand the unpaid state and move it on. The card handlers let these refuse a
 * second payment, while the PayPal handlers look at the state first and answer with a page or a
 * redirect. PayPal takes two requests: a GET shows the page, and its button sends the POST that
 * settles.
 */
#include "sandbox/routes/Handlers.h"
#include "sandbox/routes/Records.h"
#include "sandbox/store/Prices.h"

#include <QRegularExpression>

namespace sandbox {

namespace {

constexpr const char* NOTHING_TO_PAY = "There is nothing to pay.";

/// Looks at the card and forgets it.
void chargeCard(const Call& call)
{
    // Spaces and hyphens go before the comparison, so the declined number is recognised however it
    // is grouped.
    static const QRegularExpression separators("[ -]");
    const QJsonValue card = call.body["payment_transaction"];
    for (const char* field : {"credit_card_holder_name", "credit_card_expiration_date", "credit_card_number",
                              "credit_card_security_code"})
        require(!asText(card[field]).isEmpty(), "The card details are incomplete.");
    require(asText(card["credit_card_number"]).remove(separators) != demo::DECLINED_CARD,
            "The card was declined.", status::PAYMENT_REQUIRED);
}

bool isUnpaid(const Row& booking)
{
    return booking.text("state") == u"unfinished";
}

bool isPending(const Row& host)
{
    return host.text("state") == u"pending";
}

/// Gives the payment's id. A card payment has no payer.
int settleBooking(Call& call, const Row& booking, const QString& payerId = {})
{
    // The state is tested on the row that the caller read, so read it in the same request. Moving
    // the booking to "new" makes this test fail next time, which keeps it to one payment.
    require(isUnpaid(booking), NOTHING_TO_PAY);
    call.update("bookings", booking.id(), "state", "new");
    return call.db.run("INSERT INTO payments (booking_id, payer_id) VALUES (?, ?)", {booking.id(), payerId});
}

void settleFee(Call& call, const Row& host)
{
    require(isPending(host), NOTHING_TO_PAY);
    call.update("friends", host.id(), "state", "online");
}

/// Goes by the id at the slug's end, so that a slug outlasts a change of name.
Row friendBySlug(const Call& call)
{
    // "anna-12" gives 12, and so does a bare "12", which is the slug of a name without any plain
    // letters.
    return call.find("friends", call.arguments[0].section('-', -1).toInt());
}

Response payPalPage(const QString& purpose, int amount, const QString& payPath, const QString& cancelPath)
{
    // The purpose can hold a user's name and page() takes HTML, so it is escaped here. All four
    // values go into one arg() call, because chained calls would also replace a "%3" that occurs
    // in a name.
    return page("PayPal test page",
                QString(R"(<p class="amount">US$ %1</p><p>%2</p>
<form method="post" action="%3"><button id="pay">Pay now</button></form>
<a id="cancel" href="%4">Cancel</a>)")
                    .arg(QString::number(amount), purpose.toHtmlEscaped(), payPath, cancelPath));
}

Response paidAlreadyPage()
{
    return page("Already paid", QString("<p>%1</p>").arg(NOTHING_TO_PAY));
}

Response redirect(const Call& call, const QString& path)
{
    // See Other makes the browser follow with a GET, which the return pages are routed for,
    // instead of repeating the POST.
    return {status::SEE_OTHER, {}, {{"Location", (call.backend.origin + path).toUtf8()}}};
}

} // namespace

Response payBookingByCard(Call& call)
{
    const Row booking = call.find("bookings", asInteger(call.body["booking_id"]));
    requireAllowed(booking.integer("user_id") == call.user.id());
    // The card comes before the state changes, so a declined one leaves the booking unpaid.
    chargeCard(call);
    return wrapped("payment", QJsonObject{{"id", settleBooking(call, booking)}}, status::CREATED);
}

Response payFeeByCard(Call& call)
{
    const Row host = call.requireOwnFriend(call.id());
    chargeCard(call);
    settleFee(call, host);
    return wrapped("success", true, status::CREATED);
}

Response bookingPayPalPage(Call& call)
{
    const Row booking = call.find("bookings", call.id());
    if (!isUnpaid(booking))
        return paidAlreadyPage();
    // The cancel address is one that payPalCancelPage() answers.
    return payPalPage("Booking with " + call.find("friends", booking.integer("friend_id")).text("name"),
                      prices::holdFee(booking["value"].toDouble()),
                      QString("/paypal/bookings/%1").arg(booking.id()),
                      QString("/en/bookings/%1/payments").arg(booking.id()));
}

Response feePayPalPage(Call& call)
{
    const Row host = friendBySlug(call);
    if (!isPending(host))
        return paidAlreadyPage();
    return payPalPage("Local Friend registration fee", prices::REGISTRATION_FEE,
                      "/paypal/friends/" + friendSlug(host), "/paypal/cancelled");
}

// Both return to the app also when the button is pressed a second time, without paying twice.

Response payBookingByPayPal(Call& call)
{
    constexpr int PAYER_ID_LENGTH = 13;
    const Row booking = call.find("bookings", call.id());
    if (isUnpaid(booking))
        settleBooking(call, booking, randomText(PAYER_ID_LENGTH).toUpper());
    // Read from the table and not taken from settleBooking(), because on a second press the
    // payment is the one made by the first.
    const Row payment = call.db.row("SELECT id FROM payments WHERE booking_id = ?", {booking.id()});
    return redirect(call, QString("/en/bookings/%1/paypal_payments/%2").arg(booking.id()).arg(payment.id()));
}

Response payFeeByPayPal(Call& call)
{
    const Row host = friendBySlug(call);
    if (isPending(host))
        settleFee(call, host);
    return redirect(call, "/en/friends/" + friendSlug(host) + "/paypal_payments/done");
}

} // namespace sandbox
