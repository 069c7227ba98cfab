/*
 * Takes a traveller through applying to become a Local Friend: fill in the form, send it, pay by
 * card or PayPal, and turn up in the chosen city's list for another user. The side menu serves as
 * the measure of the state, since its two rows change as the application is sent and then paid.
 * Further tests hold, fail or distort the reply to the application and compare the request with
 * what was typed.
 */
#include "kit/Fields.h"
#include "support/Paying.h"

namespace {

const sandbox::Match APPLICATION{"POST", "/friends$"};
const char* const SEND = "Pay Fee to go Online";

class Enrolment : public Journey
{
protected:
    Enrolment()
    {
        app->signInAs(demo::TRAVELLER);
        app->chooseInMenu("BECOME A LOCAL FRIEND", "becomeFriend");
    }
    // The fee keeps its leading space on purpose: the request is later expected to carry " 60"
    // exactly as typed.
    void fillInTheForm()
    {
        app->tap(Target::containing("City").withRole(QAccessible::ComboBox));
        app->tap("Oslo");
        app->type("My full day fee*", " 60");
        app->tap("I agree");
    }
    /// Whether the side menu has the row of the application, and that of a Local Friend's bookings.
    void expectMenu(bool canApply, bool hasBookings)
    {
        app->openMenu();
        EXPECT_EQ(app->has("BECOME A LOCAL FRIEND"), canApply);
        EXPECT_EQ(app->has("MY BOOKINGS"), hasBookings);
        app->tap("Close menu");
        app->advance(300ms);
    }
    // The pay step starts on the payment screen and has to end with the payment accepted, as the
    // confirmation is awaited right after it. Restarting and signing in as someone else shows that
    // the new Local Friend comes from the server and not from the state of the applicant's
    // session.
    void applyAndPay(const std::function<void()>& pay)
    {
        fillInTheForm();
        app->tapTo(SEND, "payment");
        EXPECT_TRUE(app->sees("REGISTER PAYMENT"));
        // Sent but not yet paid, the user can neither apply again nor see bookings.
        expectMenu(false, false);

        pay();
        app->arriveAt("confirmation");
        app->tapTo("CONTINUE", "discover");
        expectMenu(false, true);

        restart();
        app->signInAs(demo::SOCIAL);
        app->open("city", *std::ranges::find(user().tempCity, "oslo", &CityVO::id));
        app->advance(2s);
        EXPECT_TRUE(app->sees("TOM"));
    }
    QList<sandbox::Request> sent() { return backend.requests(APPLICATION.method, APPLICATION.path); }
};

TEST_F(Enrolment, PaidByCardItListsTheNewLocalFriend)
{
    applyAndPay([this] {
        paying::fillInCard(*app);
        app->tap("PAY");
    });
}

TEST_F(Enrolment, PaidThroughPayPalItListsTheNewLocalFriend)
{
    applyAndPay([this] {
        app->tapTo("PayPal", "paypal");
        // Plays the payment page's part: the backend is asked for its reply to the paid form, and
        // the web view is sent to the redirect in it. The Location header may be relative, so it
        // is resolved against the backend's address first.
        const sandbox::Response paid = backend.respond({"POST", "/paypal/friends/" + user().friend_slug});
        const sandbox::Request redirect{.headers = paid.headers};
        fake::webView().navigate(
            QUrl(backend.url()).resolved(QString(redirect.header("Location"))).toString());
        app->settle();
    });
}

TEST_F(Enrolment, SendsOneRequestAsTypedAndTakesItsReplyAfterTheScreenHasGone)
{
    fillInTheForm();
    app->type("Name*", "Tom <\"Ø\">");
    app->type("Email*", "unsent@example.com");
    app->tap("Dutch");
    app->type("Discount code", "SUN");
    // With the reply held, the second tap falls while the first request is under way and must not
    // send another. The form is left before the release, yet the reply must still update the user
    // and keep the screen on "discover".
    backend.stall(APPLICATION);
    app->tap(SEND);
    app->tap(SEND);
    app->backTo("discover");
    backend.release();
    app->settle();

    ASSERT_EQ(sent().size(), 1);
    // The changed email and the tapped language are absent from the expected request, while the
    // discount code appears both inside the friend and beside it.
    const QJsonObject application{
        {"city_id", user().city.id},      {"name", "Tom <\"Ø\">"}, {"slug", "none"},
        {"phone", demo::TRAVELLER.phone}, {"fullday", " 60"},      {"discount_code", "SUN"}};
    EXPECT_EQ(sent()[0].json().toObject(),
              (QJsonObject{{"friend", application}, {"friend_discount_code", "SUN"}, {"user_id", "1"}}));
    EXPECT_EQ(user().city.name, "Oslo");
    EXPECT_EQ(App::screen(), "discover");
    expectMenu(false, false);
}

TEST_F(Enrolment, AFailureOrAReplyWithoutAFriendLeavesTheFormToBeSentAgain)
{
    fillInTheForm();
    // Three attempts follow: a failure, a reply whose friend is null, and a normal one. The first
    // two must stay on the form without an alert and leave the menu offering the application, so
    // that the third can succeed.
    backend.fail(APPLICATION);
    app->tapTo(SEND, "becomeFriend");
    backend.answer(APPLICATION, R"({"friend": null})");
    app->tapTo(SEND, "becomeFriend");
    EXPECT_EQ(app->takeAlert(), "");
    expectMenu(true, false);

    backend.clearFaults();
    app->tapTo(SEND, "payment");
    EXPECT_EQ(sent().size(), 3);
}

TEST_F(Enrolment, TheTermsOpenWithoutBeingAgreedToAndCitiesSortByCharacterCode)
{
    fillInTheForm();
    // Takes back the agreement that filling in the form gave. Each of the next two taps opens the
    // terms, hence two addresses, and neither may tick the box again, or the send below would go
    // through.
    app->tap("I agree");
    app->tap("I agree to the terms of use and conditions");
    app->tap("Terms of use");
    EXPECT_EQ(fake::device().opened, QStringList(2, backend.url() + "/en/terms"));
    app->tap(SEND);
    EXPECT_EQ(app->takeAlert(), "You must agree terms  of use and conditions.");
    EXPECT_TRUE(sent().isEmpty());

    const QStringList cities = app->find(Target::containing("City").withRole(QAccessible::ComboBox))
                                   ->parentItem()
                                   ->property("choice")
                                   .value<Choice*>()
                                   ->labels();
    // By character code "o" comes before "é", and "p" before "ã", whereas sorting by language
    // rules would put Belém and São Paulo first.
    EXPECT_EQ(cities.indexOf("Belo Horizonte") + 1, cities.indexOf("Belém"));
    EXPECT_LT(cities.indexOf("Split"), cities.indexOf("São Paulo"));
}

} // namespace
