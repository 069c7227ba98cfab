/*
 * Registers a new account, signs in with it and hands the registration's reply to the next screen.
 * Registering and signing in are separate requests, so the reply to the first is kept by address.
 * When the sign-in fails, submitting again goes straight to signIn().
 */
#include "screens/signin/SignUpStepOne.h"

#include "corbel/mobile/NativeDialogs.h"
#include "kit/Utils.h"
#include "model/UserProfile.h"
#include "screens/signin/SignInFlow.h"
#include "services/AccountCommands.h"

void SignUpStepOne::submit()
{
    // _isRegistering covers the first request and isSigningIn() the second. The form is checked
    // last, so a tap that comes too early doesn't check the fields at all.
    if (_isRegistering || UserProfile::user().isSigningIn() || !checkForm())
        return;
    const Registration account{.email = _email->text(),
                               .password = _password->text(),
                               .first_name = _firstName->text(),
                               .last_name = _lastName->text()};
    // Only the sign-in has failed: registering again would be refused, as the address is taken now.
    if (_registrations.contains(account.email))
        return signIn(account.email, account.password, _registrations[account.email]);

    _isRegistering = true;
    makeCommand<RegisterCommand>(account)
        .onComplete(this,
                    [this, account](const Json& registration) {
                        _isRegistering = false;
                        // Stored before signing in, so that it is there if that fails. A retry
                        // uses the password now in the form, and a changed address registers anew.
                        _registrations.insert(account.email, registration);
                        signIn(account.email, account.password, registration);
                    })
        .onError(this,
                 [this](const ServiceFailure& failure) {
                     _isRegistering = false;
                     if (failure.body.contains(u"email"))
                         NativeDialogs::getIntance().showAlert("Email is invalid or already taken.");
                 })
        .load();
}

bool SignUpStepOne::checkForm() const
{
    // The first failed check ends the chain, so later fields aren't looked at until the earlier
    // ones pass.
    return Utils::checkField(*_firstName, "Name could not be empty") &&
           Utils::checkField(*_lastName, "Surname could not be empty") &&
           Utils::checkField(*_email, "Email could not be empty") &&
           Utils::checkField(*_password, "Password could not be empty or must contain at least 6 characters",
                             MIN_PASSWORD_LENGTH);
}

void SignUpStepOne::signIn(const QString& email, const QString& password, const Json& registration)
{
    const auto onComplete = [this, registration](const Json&) { onSignedIn(registration); };
    UserProfile::user().login(email, password, {.owner = this, .onComplete = onComplete});
}

void SignUpStepOne::onSignedIn(const Json& registration)
{
    // The data goes ahead of NEXT, so that it has been sent before the flow moves on.
    sendData(SignUpData{registration});
    dispatchEvent(ON_LOGIN_SUCCESS);
    dispatchEvent(NEXT);
}
