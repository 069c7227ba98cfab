/*
 * Pictures a booking from checkout to confirmation, and a registration fee on the card form and on
 * the PayPal page. Both tests sign in and open their screen directly with the data it needs.
 */
#include "support/Paying.h"
#include "support/RealWebView.h"

TEST_F(Screenshots, PaymentCheckout)
{
    app->signInAs(demo::TRAVELLER);
    app->open("checkout", FriendData{friendRecord(demo::FRIEND)});
    app->advance(2s);
    app->screenshot("checkout");

    paying::pickDate(*app, 0, 7);
    app->tap("Add Extra Day");
    paying::pickDate(*app, 1, 8);
    app->tap(Target("Full day").nth(1));
    app->reveal("Name*");
    app->screenshot("checkout-two-days");
    app->tap("CHECK OUT");
    app->takeAlert();
    app->reveal("CHECK OUT");
    app->screenshot("checkout-details");

    app->tap("I agree");
    app->tapTo("CHECK OUT", "payment");
    app->screenshot("payment-booking");
    paying::fillInCard(*app);
    app->tapTo("PAY", "confirmation");
    app->screenshot("payment-confirmation");
}

TEST_F(Screenshots, PaymentOfTheRegistrationFee)
{
    restart(web::useRealWebView);
    app->signInAs(demo::PENDING);
    app->open("payment", RegistrationFee{});
    paying::fillInCard(*app);
    app->screenshot("payment-registration-fee");

    app->tapTo("PayPal", "paypal");
    // The engine paints in its own time; the page's banner is yellow.
    const auto showsPage = [this] {
        // The sampled row follows the stage's scale: at scale 2 it is row 320 of the grabbed
        // picture.
        const QImage picture = app->grab();
        return !App::spinner() &&
               picture.pixelColor(2, qRound(160 * Stage::instance().scale())) == QColor("#ffe697");
    };
    EXPECT_TRUE(waitUntil(showsPage));
    app->screenshot("payment-paypal");
}
