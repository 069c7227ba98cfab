#include "screens/booking/payment/ConfirmationScreen.h"

#include "model/UserProfile.h"

void ConfirmationScreen::setData(const ScreenData& data)
{
    BaseScreen::setData(data);
    const auto* paid = std::get_if<PaymentConfirmation>(&data);
    _isRegistrationFee = paid ? paid->registrationFee : !std::holds_alternative<std::monostate>(data);
    _message = _isRegistrationFee
                   ? "Your payment has been processed."
                   : "The booking has been paid successfully and it will be processed once your "
                     "Local Friend confirms it";
    emit messageChanged();
}

void ConfirmationScreen::proceed()
{
    // While it slides in it doesn't know the way yet; while it slides out the flag would hit a later screen.
    if (_message.isEmpty() || !visit())
        return;
    UserProfile::user().ScreenBack = "1";
    dispatchEvent(_isRegistrationFee ? NEXT : "upcomingVisitors");
}
