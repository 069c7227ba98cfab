/*
 * Signs the user in with an e-mail and password, typed or remembered. When remembering is on, the
 * e-mail is filled in at once and the password later through a callback, which may sign in by
 * itself. Both routes meet in signIn(), and a success updates what is remembered before leading
 * on.
 */
#include "screens/signin/LoginEmailScreen.h"

#include "corbel/mobile/NativeDialogs.h"
#include "kit/Utils.h"
#include "languages/Messages.h"
#include "model/RememberedSignIn.h"
#include "model/UserProfile.h"
#include "screens/signin/SignInFlow.h"

namespace {

void alertFailure(const ServiceFailure& failure)
{
    // An answer counts as a rejection when its body is empty or mentions "mail" in any case;
    // another body, or no answer, shows the connection error.
    const bool wasRejected =
        failure.answered && (failure.body.isEmpty() || failure.body.contains(u"mail", Qt::CaseInsensitive));
    NativeDialogs::getIntance().showAlert(wasRejected ? Messages::InvalidCredentials
                                                      : Messages::ConnectionError);
}

} // namespace

void LoginEmailScreen::initialize()
{
    if (!RememberedSignIn::isOn())
        return;
    _rememberMe->setChecked(true);
    _email->setText(RememberedSignIn::email());
    RememberedSignIn::readPassword(visit(),
                                   [this](const QString& password) { onRememberedPassword(password); });
}

void LoginEmailScreen::submit()
{
    if (Utils::checkField(*_email, Messages::InvalidEmail, 0, "email") &&
        Utils::checkField(*_password, "Password can not be empty or at least 6 characters",
                          MIN_PASSWORD_LENGTH))
        signIn();
}

void LoginEmailScreen::onRememberedPassword(const QString& password)
{
    // A keyring can take its time, and the user may have begun to type.
    if (password.isEmpty() || !_password->text().isEmpty() || _email->text() != RememberedSignIn::email())
        return;
    _password->setText(password);
    // "0" lets the sign-in run by itself. LoadingSolk sets "1" after a failure, so the form is
    // then just filled in.
    if (UserProfile::user().loginAuto == u"0")
        signIn();
}

void LoginEmailScreen::signIn()
{
    // Copied here, so that what is remembered later is what was sent, even if the fields change
    // before the reply.
    const QString email = _email->text();
    const QString password = _password->text();
    signInBehindOneSpinner(
        email, password,
        {.owner = this,
         .onComplete = [this, email, password](const Json&) { onSignedIn(email, password); },
         .onFail = alertFailure});
}

void LoginEmailScreen::onSignedIn(const QString& email, const QString& password)
{
    if (_rememberMe->isChecked())
        UserProfile::user().loginAuto = "0";
    RememberedSignIn::remember(_rememberMe->isChecked(), email, password);
    leadOnAfterSignIn(*this, PendingBooking::Resume);
}
