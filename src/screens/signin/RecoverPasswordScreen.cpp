/*
 * Requests a password reset for the typed address, goes back on success and alerts on failure.
 */
#include "screens/signin/RecoverPasswordScreen.h"

#include "corbel/mobile/NativeDialogs.h"
#include "kit/Utils.h"
#include "languages/Messages.h"
#include "services/AccountCommands.h"

void RecoverPasswordScreen::submit()
{
    if (_isSent || !Utils::checkField(*_email, Messages::InvalidEmail, 0, "email"))
        return;
    // Keeps a second tap from sending another request; a failure clears it, so that the form can
    // be sent again.
    _isSent = true;
    makeCommand<ResetPassword>(_email->text())
        .onComplete(this, [this](const Json&) { goBack(); })
        .onError(this,
                 [this](const ServiceFailure&) {
                     _isSent = false;
                     NativeDialogs::getIntance().showAlert(Messages::ConnectionError);
                 })
        .load();
}
