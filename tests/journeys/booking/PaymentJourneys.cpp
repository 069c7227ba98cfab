/*
 * Pays for a trip and for a Local Friend's registration fee, by card and through PayPal, against a
 * sandbox backend and a fake web view. A card goes from the form to the backend as one request,
 * whose reply decides between the confirmation and an alert. PayPal runs in the web view, and the
 * outcome is told from the addresses it navigates to. The fixture's helpers sign in and open the
 * payment screen for one of the two purposes, and a failed payment has to leave the user's state
 * as it was.
 */
#include "support/Paying.h"

#include "languages/Messages.h"
#include "screens/booking/payment/PaymentScreen.h"
#include "services/Paypal.h"

namespace {

using namespace paying;
using testing::IsSupersetOf;

// The slash before the name keeps paths that end in paypal_payments from being counted.
const sandbox::Match PAY{"POST", "/payments$"};
const QString PAYMENT_REFUSAL = "Ups! We can't process your payment. Please, check the fields and try again.";
const QString BOOKING_PAID =
    "The booking has been paid successfully and it will be processed once your Local Friend confirms it";
const QString FEE_PAID = "Your payment has been processed.";

class Payment : public Journey
{
protected:
    void openForTrip()
    {
        app->signInAs(demo::TRAVELLER);
        app->open("payment", unpaidTrip(backend));
    }
    void openForFee()
    {
        app->signInAs(demo::PENDING);
        app->open("payment", RegistrationFee{});
    }
    // Starts from a payment just made and ends with the menu open on the explore screen, which has
    // no Search for a Local Friend.
    void expectLocalFriendOnline()
    {
        app->arriveAt("confirmation");
        EXPECT_TRUE(app->has(FEE_PAID));
        EXPECT_EQ(user().friend_state, "online");
        app->tapTo("CONTINUE", "discover");
        EXPECT_FALSE(app->has("Search"));
        app->openMenu();
        EXPECT_TRUE(app->has("MY BOOKINGS"));
    }
    qsizetype requestCount() { return backend.requests(PAY.method, PAY.path).size(); }
};

TEST_F(Payment, ChecksTheCardFieldsInTurnAndSendsThemAsTyped)
{
    openForTrip();
    EXPECT_THAT(app->texts(), IsSupersetOf({"BOOKING PAYMENT", "Booking with Thiago Moreira", "US$ 19"}));
    const char* const expiry = "Expiration date (MM/YY)*";
    const char* const shortExpiry = "Expiration date can not be empty or at least 5 characters";
    // PAY names the first field that fails, so each row gives the alert expected and then the text
    // that cures it. The expiry date needs five characters and nothing more: "1/39" has four and
    // is refused again, while "later" passes.
    const std::array<const char*, 3> steps[] = {
        {"Card holder name can not be empty", "Card holder name*", "Tom"},
        {"Card Number can not be empty", "Card number*", "41 11"},
        {shortExpiry, expiry, "1/39"},
        {shortExpiry, expiry, "later"},
        {"Segurity Code can not be empty", "Security code*", "7"}};
    for (const auto& [alert, input, text] : steps) {
        app->tap("PAY");
        EXPECT_EQ(app->takeAlert(), alert);
        app->type(input, text);
    }

    backend.stall(PAY);
    app->tap("PAY");
    auto& payment = App::screenAs<PaymentScreen>();
    // A second call while the reply is held back, and a third after it is in, must not pay again.
    payment.pay();
    // Going back has to leave the payment screen in place as long as the payment is under way.
    app->backTo("payment");
    backend.release();
    app->settle();
    payment.pay();
    app->arriveAt("confirmation");
    EXPECT_TRUE(app->has(BOOKING_PAID));
    EXPECT_FALSE(app->has("Back"));

    const QJsonObject card{{"credit_card_holder_name", "Tom"},
                           {"credit_card_number", "41 11"},
                           {"credit_card_expiration_date", "later"},
                           {"credit_card_security_code", "7"}};
    ASSERT_EQ(requestCount(), 1);
    // The card travels as typed, with the space in its number, next to the id of the trip's
    // booking.
    EXPECT_EQ(backend.requests(PAY.method, PAY.path)[0].json().toObject(),
              (QJsonObject{{"booking_id", "508"}, {"payment_transaction", card}}));

    app->backTo("payment");
    EXPECT_TRUE(app->has("US$ 19"));
    // The amount is shown again on return, but the card number has not been kept.
    EXPECT_EQ(app->textOf("Card number*"), "");
}

TEST_F(Payment, ADeclinedCardChangesNothingAndAnotherPaysTheRegistrationFee)
{
    openForFee();
    EXPECT_THAT(app->texts(), IsSupersetOf({"REGISTER PAYMENT", "PAY FRIEND REGISTER ", "US$ 100"}));
    fillInCard(*app, demo::DECLINED_CARD);
    app->tap("PAY");
    EXPECT_EQ(app->takeAlert(), PAYMENT_REFUSAL);
    EXPECT_EQ(user().friend_state, "pending");

    // Just the number is replaced: the refusal has left the other fields filled in.
    app->type("Card number*", GOOD_CARD);
    app->tap("PAY");
    expectLocalFriendOnline();
    // Looked at after the payment and the way to the menu, so that whatever was saved on the way
    // is included. The card number must not be in it.
    for (const QJsonObject& store : std::as_const(storage.stores))
        EXPECT_FALSE(QJsonDocument(store).toJson().contains(GOOD_CARD));
}

TEST_F(Payment, WithNothingToPayForNothingIsSent)
{
    app->signInAs(demo::TRAVELLER);
    // A default ScreenData holds its first alternative, index 0, and the screen then shows no
    // payment title. An empty FriendData does give a title, but nothing that could be paid for.
    for (const ScreenData& data : {ScreenData(), ScreenData(FriendData{})}) {
        // Leaves the payment screen, so that the next round opens it anew with its own data.
        app->open("discover");
        app->open("payment", data);
        EXPECT_EQ(app->sees("PAYMENT"), data.index() != 0);
        fillInCard(*app);
        app->tap("PAY");
        EXPECT_EQ(app->takeAlert(), PAYMENT_REFUSAL);
        app->tapTo("PayPal", "paypal");
        app->arriveAt("payment");
        EXPECT_EQ(app->takeAlert(), Messages::ConnectionError);
    }
    EXPECT_EQ(requestCount(), 0);
}

TEST_F(Payment, PayPalTellsTheOutcomeFromWhereThePageNavigates)
{
    const QString booking = backend.url() + "/en/bookings/508";
    const QString host = backend.url() + "/en/friends/ana-7";
    // A booking is paid at any last part other than "pay", which is the page that starts it, even
    // with a slash, query or fragment. The transaction id is the rest of the address, query
    // included: "77?token=a". Addresses below /payments cancel a booking but mean nothing for a
    // fee. Booking 5081 must not pass for 508, nor may an address inside another site's query
    // count.
    const struct
    {
        bool isFee;
        QString address;
        QString outcome;
    } cases[] = {
        {false, booking + "/paypal_payments/77", "paid 77"},
        {false, booking + "/paypal_payments/77?token=a", "paid 77?token=a"},
        {false, booking + "/payments", "cancelled"},
        {false, booking + "/payments/new?from=paypal", "cancelled"},
        {false, booking + "/paypal_payments/pay", ""},
        {false, booking + "/paypal_payments/pay/?again=1#top", ""},
        {false, booking + "1/paypal_payments/77", ""},
        {false, booking + "1/payments", ""},
        {false, "https://elsewhere.example/?to=" + booking + "/paypal_payments/77", ""},
        {true, host + "/paypal_payments/done", "paid "},
        {true, host + "/paypal_payments/pay?again=1", ""},
        {true, host + "/payments", ""},
        {true, booking + "/paypal_payments/77", ""},
    };
    for (const auto& [isFee, address, expected] : cases) {
        SCOPED_TRACE(qPrintable(address));
        // Both callbacks append, so a second call, or a call of both, would show in the
        // comparison.
        QString outcome;
        const Paypal::Callbacks callbacks{
            .owner = Platform::lifetime(),
            .onSuccess = [&](const Json& result) { outcome += "paid " + result["transaction_id"].text(); },
            .onCancel = [&] { outcome += "cancelled"; }};
        isFee ? Paypal::payFriend("ana-7", callbacks) : Paypal::payBooking("508", callbacks);
        EXPECT_EQ(fake::webView().page, (isFee ? host : booking) + "/paypal_payments/pay");

        // True lets the page go on to the address; an address that settles the outcome is held
        // back and the page is closed.
        EXPECT_EQ(fake::webView().navigate(address), expected.isEmpty());
        EXPECT_EQ(outcome, expected);
        EXPECT_EQ(fake::webView().page.isEmpty(), !expected.isEmpty());
        // Rounds without an outcome leave the page open. It has to go before the next round, as
        // the callbacks refer to this round's local variable.
        Paypal::close();
    }
}

TEST_F(Payment, TheFeePaidThroughPayPalPutsTheLocalFriendOnlineOnceTheUserIsReloaded)
{
    openForFee();
    const auto pay = [this] {
        app->tapTo("PayPal", "paypal");
        EXPECT_FALSE(app->has("Menu"));
        EXPECT_EQ(fake::webView().uncoveredBand, 150);
        fake::webView().navigate(backend.url() + "/en/friends/" + user().friend_slug +
                                 "/paypal_payments/done");
        app->settle();
    };
    // Makes the reload of the user fail after the first payment. The fault is then used up, so the
    // second attempt succeeds without clearing it.
    backend.fail({"GET", "/users/3$", 1});
    pay();
    app->arriveAt("payment");
    EXPECT_EQ(user().friend_state, "pending");

    // The server still says "pending", as nothing was really paid.
    pay();
    // The state must therefore come from the app itself, after a reload that succeeded.
    expectLocalFriendOnline();
}

TEST_F(Payment, APayPalPageThatDoesNotComeEndsTheSpinner)
{
    openForTrip();
    app->tapTo("PayPal", "paypal");
    // The page has loaded, so its timeout must no longer count: the spinner is gone and the screen
    // stays, with Back still on it.
    app->advance(2 * Paypal::LOAD_TIMEOUT);
    EXPECT_FALSE(App::spinner());
    app->tapTo("Back", "payment");

    fake::webView().loadsPages = false;
    // The web view reports an error, or simply says nothing until the time is up. Both must end
    // the same way.
    const std::function<void()> failures[] = {[] { emit fake::webView().failed(); },
                                              [this] { app->advance(Paypal::LOAD_TIMEOUT); }};
    for (const auto& fail : failures) {
        app->tapTo("PayPal", "paypal");
        EXPECT_TRUE(App::spinner());
        fail();
        app->arriveAt("payment");
        EXPECT_EQ(app->takeAlert(), Messages::ConnectionError);
        EXPECT_FALSE(App::spinner());
        EXPECT_EQ(fake::webView().page, "");
    }

    // As a pushed message would.
    app->tapTo("PayPal", "paypal");
    app->open("discover");
    EXPECT_FALSE(App::spinner());
    EXPECT_EQ(fake::webView().page, "");
    // Leaving the screen has to stop the timeout too, or the alert would turn up on another
    // screen.
    app->advance(Paypal::LOAD_TIMEOUT);
    EXPECT_EQ(app->takeAlert(), "");
}

} // namespace
