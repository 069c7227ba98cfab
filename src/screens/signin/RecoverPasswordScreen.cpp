#include "screens/signin/RecoverPasswordScreen.h"

#include "corbel/mobile/NativeDialogs.h"
#include "kit/Utils.h"
#include "languages/Messages.h"
#include "services/AccountCommands.h"

void RecoverPasswordScreen::submit()
{
    if (!Utils::checkField(*_email, Messages::InvalidEmail, 0, "email"))
        return;
    makeCommand<ResetPassword>(_email->text())
        .onComplete(this, [this](const Json&) { goBack(); })
        .onError(
            this,
            [](const ServiceFailure&) { NativeDialogs::getIntance().showAlert(Messages::ConnectionError); })
        .load();
}
