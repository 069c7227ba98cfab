/*
 * Signs in with the remembered e-mail as soon as the password has been read; missing credentials
 * or a failed sign-in end in giveUp().
 */
#include "screens/signin/LoadingSolk.h"

#include "model/RememberedSignIn.h"
#include "model/UserProfile.h"
#include "screens/signin/SignInFlow.h"

void LoadingSolk::initialize()
{
    RememberedSignIn::readPassword(visit(), [this](const QString& password) { signIn(password); });
}

void LoadingSolk::signIn(const QString& password)
{
    const QString email = RememberedSignIn::email();
    if (email.isEmpty() || password.isEmpty()) {
        giveUp();
        return;
    }
    // With Leave, a pending booking stays in the session and the flow goes on to the next screen,
    // not to the checkout.
    signInBehindOneSpinner(
        email, password,
        {.owner = this,
         .onComplete = [this](const Json&) { leadOnAfterSignIn(*this, PendingBooking::Leave); },
         .onFail = [this](const ServiceFailure&) { giveUp(); }});
}

void LoadingSolk::giveUp()
{
    // For this run only: the next start tries again.
    UserProfile::user().loginAuto = "1";
    dispatchEvent(BACK);
}
