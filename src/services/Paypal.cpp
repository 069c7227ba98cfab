/*
 * Runs one payment at a time in the shared web view. `payBooking` and `payFriend` each hand `open`
 * a page and a rule, `allow` puts the navigations to that rule, and the first verdict other than
 * undecided closes the view and calls back. `_payment` marks a payment as under way. `close`
 * empties it, so a verdict, a failed load, the timeout and a `close` from outside can't end the
 * same payment twice.
 */
#include "services/Paypal.h"

#include "corbel/mobile/NativeDialogs.h"
#include "platform/Network.h"
#include "platform/Platform.h"

namespace {

const QString PAY_PATH = "/paypal_payments/pay";

/// Spelled as the web view reports addresses, so that the two compare as texts.
QString siteAddress(const QString& path)
{
    return QUrl(Platform::settings().siteUrl + path).toString(QUrl::FullyEncoded);
}

/// The pay page lies among the return addresses, but reloading it pays nothing.
bool isPayPage(const QUrl& address)
{
    return address.adjusted(QUrl::StripTrailingSlash).path().endsWith(PAY_PATH);
}

} // namespace

Paypal::Paypal()
{
    connect(&Platform::webView(), &WebView::loaded, this, &Paypal::endSpinner);
    connect(&Platform::webView(), &WebView::failed, this, &Paypal::fail);
}

void Paypal::payBooking(const QString& bookingId, Callbacks callbacks)
{
    const QString booking = siteAddress("/en/bookings/" + urlEncoded(bookingId));
    const auto rule = [booking](const QString& address) -> Verdict {
        // For booking 12, an address ending in `/en/bookings/12/paypal_payments/AB3` is paid, with
        // `AB3` as the transaction id. The pay page has the same prefix, so `allow` must sort it
        // out before it asks the rule.
        if (address.startsWith(booking + "/paypal_payments/"))
            return {Outcome::Paid, QJsonObject{{"transaction_id", address.section(u'/', -1)}}};
        return {address.startsWith(booking + "/payments") ? Outcome::Cancelled : Outcome::Undecided};
    };
    current().open(booking + PAY_PATH, rule, std::move(callbacks));
}

void Paypal::payFriend(const QString& slug, Callbacks callbacks)
{
    const QString friends = siteAddress("/en/friends/");
    const auto rule = [friends](const QString& address) -> Verdict {
        const bool hasReturned = address.startsWith(friends) && address.contains(u"paypal_payments");
        return {hasReturned ? Outcome::Paid : Outcome::Undecided};
    };
    current().open(friends + urlEncoded(slug) + PAY_PATH, rule, std::move(callbacks));
}

void Paypal::close()
{
    if (!std::exchange(current()._payment, std::nullopt))
        return;
    current().endSpinner();
    Platform::webView().close();
}

void Paypal::open(const QString& page, const Rule& rule, Callbacks callbacks)
{
    _payment = std::move(callbacks);
    _showsSpinner = true;
    NativeDialogs::getIntance().showSpinner();
    // The first `loaded` stops this wait, and later pages don't start it again.
    _firstPageWait.start();
    Platform::webView().open(QUrl(page), OFFSET,
                             [this, rule](const QUrl& address) { return allow(address, rule); });
}

bool Paypal::allow(const QUrl& address, const Rule& rule)
{
    const Verdict verdict = isPayPage(address) ? Verdict() : rule(address.toString(QUrl::FullyEncoded));
    if (verdict.outcome == Outcome::Undecided || !_payment)
        return true;

    // Copied because `close` empties `_payment`. The callback then runs with no payment under way,
    // so it can start another.
    const Callbacks callbacks = *_payment;
    close();
    if (callbacks.owner && verdict.outcome == Outcome::Paid)
        callbacks.onSuccess(verdict.result);
    else if (callbacks.owner)
        callbacks.onCancel();
    return false;
}

void Paypal::fail()
{
    // Without a payment the empty callbacks have a null owner, and nothing is called.
    const Callbacks callbacks = _payment.value_or(Callbacks());
    close();
    if (callbacks.owner)
        callbacks.onError();
}

void Paypal::endSpinner()
{
    _firstPageWait.stop();
    // Later pages also arrive here; the flag lets only the first one hide the spinner.
    if (std::exchange(_showsSpinner, false))
        NativeDialogs::getIntance().hideSpinner();
}
