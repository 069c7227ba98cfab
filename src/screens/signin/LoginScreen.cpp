/*
 * Clears what earlier screens left running, waits two seconds, then goes to the automatic sign-in
 * or offers the buttons. A Facebook sign-in waits for the service's relayed events until there is
 * an access token, which then signs the user in. Leaving the screen drops that listener and ends a
 * sign-in that is still under way.
 */
#include "screens/signin/LoginScreen.h"

#include "corbel/mobile/NativeDialogs.h"
#include "languages/Messages.h"
#include "model/RememberedSignIn.h"
#include "model/UserProfile.h"
#include "platform/Platform.h"
#include "screens/signin/SignInFlow.h"
#include "services/FacebookService.h"

namespace {

constexpr auto WAIT = 2000ms;

void alertSocialFailure(const ServiceFailure& failure)
{
    // The whole body must match to count as rejected credentials; the same message with other
    // spacing would show the connection error.
    const bool wasRejected = failure.body == uR"({"error":"Invalid email or password."})";
    NativeDialogs::getIntance().showAlert(wasRejected ? Messages::InvalidCredentials
                                                      : Messages::ConnectionError);
}

} // namespace

void LoginScreen::initialize()
{
    // No road leads back to the city, and its paging, or a sign-in left behind, would silence the spinners
    // that shield the forms.
    UserProfile::user().cityManager.clearAll();
    NativeDialogs::liftBlock(SpinnerBlock::SIGN_IN);

    Platform::clock().after(WAIT, this, [this] { onWaited(); });
}

void LoginScreen::onLeave()
{
    // The buttons can be tapped between the spinners of a Facebook sign-in, which nobody would then finish.
    FacebookService::dispatcher().disconnect(this);
    UserProfile& user = UserProfile::user();
    if (!user.isSigningIn())
        return;
    // Copied before signOut() and put back after it, so that a pending booking outlives the
    // abandoned sign-in.
    const std::optional<Json> nextBooking = user.nextBooking;
    user.signOut();
    user.nextBooking = nextBooking;
}

QString LoginScreen::release()
{
    return "Release Version " SOLK_VERSION;
}

QString LoginScreen::termsHtml()
{
    const auto link = [](const QString& text) {
        // The address is escaped because it goes into an HTML attribute, while the text goes in as
        // it is and must already be valid HTML. One arg() call fills both places, so a "%2" within
        // the address stays untouched.
        return QString(R"(<a href="%1/en/terms"><font color="#1398a2">%2</font></a>)")
            .arg(Platform::settings().siteUrl.toHtmlEscaped(), text);
    };
    return "By signing up or using this application I accept the general " + link("TERMS AND CONDITIONS") +
           " &amp; the SOLK " + link("privacy policy") + '.';
}

void LoginScreen::signInWithFacebook()
{
    if (FacebookService::isAuthenticated()) {
        signInWithAccessToken();
        return;
    }
    // A second tap before the login has ended adds no second listener, which would sign in twice
    // on one event.
    connect(&FacebookService::dispatcher(), &FacebookService::relayed, this, &LoginScreen::onFacebookEvent,
            Qt::UniqueConnection);
    FacebookService::login();
}

void LoginScreen::onWaited()
{
    if (RememberedSignIn::isOn() && UserProfile::user().loginAuto == u"0") {
        dispatchEvent("onLoginAutomatic");
        return;
    }
    _isOffering = true;
    emit offered();
}

void LoginScreen::onFacebookEvent(const QString& event)
{
    // The login event alone isn't enough: without an authenticated session there would be no token
    // to sign in with.
    if (event == FacebookService::LOGIN && FacebookService::isAuthenticated())
        signInWithAccessToken();
    else if (event == FacebookService::LOGIN_FAILED || event == FacebookService::REQUEST_FAILED)
        NativeDialogs::getIntance().showAlert(Messages::ConnectionError);
}

void LoginScreen::signInWithAccessToken()
{
    UserProfile::user().facebookLogin(
        FacebookService::accessToken(),
        {.owner = this,
         .onComplete = [this](const Json&) { leadOnAfterSignIn(*this, PendingBooking::Resume); },
         .onFail = alertSocialFailure});
}
