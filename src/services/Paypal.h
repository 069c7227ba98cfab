// Pays through the web site's PayPal pages in the embedded web view, and tells the outcome from where those
// pages navigate.
#pragma once

#include "corbel/net/Json.h"
#include "platform/Clock.h"
#include "platform/Singleton.h"

#include <QPointer>

class Paypal : public QObject, public Singleton<Paypal>
{
public:
    /// The stage units that stay uncovered at the top, for the header and the title.
    static constexpr int OFFSET = 150;
    /// The spinner keeps the user from leaving, so the first page may take no longer than this.
    static constexpr std::chrono::seconds LOAD_TIMEOUT{30};

    /// At most one of them is called, once the web view has closed, and none after their owner has gone.
    struct Callbacks
    {
        QPointer<QObject> owner;
        std::function<void(const Json& result)> onSuccess;
        std::function<void()> onCancel;
        /// A page didn't load.
        std::function<void()> onError;
    };

    Paypal();

    /// The result holds the `transaction_id`.
    static void payBooking(const QString& bookingId, Callbacks callbacks);
    /// Pays the registration fee. The result is null, and these pages have no way to cancel.
    static void payFriend(const QString& slug, Callbacks callbacks);
    /// Does nothing when no payment is under way.
    static void close();

private:
    enum class Outcome { Undecided, Paid, Cancelled };
    struct Verdict
    {
        Outcome outcome = Outcome::Undecided;
        Json result;
    };
    using Rule = std::function<Verdict(const QString& address)>;

    void open(const QString& page, const Rule& rule, Callbacks callbacks);
    /// False when the navigation ends the payment.
    bool allow(const QUrl& address, const Rule& rule);
    void fail();
    void endSpinner();

    std::optional<Callbacks> _payment;
    Timer _firstPageWait{LOAD_TIMEOUT, [this] { fail(); }};
    bool _showsSpinner = false;
};
