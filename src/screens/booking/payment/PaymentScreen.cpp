/*
 * Works out what is due from the handed data, then has it paid by card or passes it on to PayPal.
 * `pay` checks the fields, then the subject of the payment, and only then sends a command; its
 * reply ends in `onPaid` or `onRefused`. `_isPaying` ties these together and blocks both ways of
 * paying while it is set.
 */
#include "screens/booking/payment/PaymentScreen.h"

#include "corbel/mobile/NativeDialogs.h"
#include "kit/ShownText.h"
#include "kit/Utils.h"
#include "model/UserProfile.h"
#include "services/BookingCommands.h"

namespace {

/// MM/YY
constexpr int EXPIRATION_LENGTH = 5;

} // namespace

void PaymentScreen::setData(const ScreenData& data)
{
    BaseScreen::setData(data);
    _due = PayData::of(data);
    // With no data the registration fee is due as well, but the title stays as it was.
    if (!std::holds_alternative<std::monostate>(data))
        setTitle(_due.isRegistrationFee ? "REGISTER PAYMENT" : "BOOKING PAYMENT");
    _isReady = true;
    emit dataChanged();
}

QString PaymentScreen::heading() const
{
    return _due.isRegistrationFee ? QString("PAY FRIEND REGISTER ")
                                  : "Booking with " + ShownText::ofName(_due.friendName);
}

QString PaymentScreen::amount() const
{
    return "US$ " + decimalText(_due.amount);
}

void PaymentScreen::pay()
{
    if (_isPaying || !checkCard())
        return;
    // The fee needs a user who is a Local Friend, a booking needs an id. Otherwise the refusal is
    // shown without sending a command.
    if (_due.isRegistrationFee ? !UserProfile::user().isLocalFriend() : _due.bookingId.isEmpty())
        return onRefused();

    const CreditCard card{.holder_name = _holder->text(),
                          .expiration_date = _expiration->text(),
                          .number = _number->text(),
                          .security_code = _securityCode->text()};
    // The two commands differ in type, and a conditional needs a common one, so the first is cast
    // to the shared base and the second converts to it.
    SOLKCommand& command = _due.isRegistrationFee
                               ? static_cast<SOLKCommand&>(makeCommand<PaymentService>(card))
                               : makeCommand<BookingPayment>(_due.bookingId, card);
    // Set before the command is loaded, so that a second tap finds it set.
    _isPaying = true;
    command.onComplete(this, [this](const Json&) { onPaid(); })
        .onError(this, [this](const ServiceFailure&) { onRefused(); })
        .load();
}

void PaymentScreen::payWithPayPal()
{
    if (_isPaying)
        return;
    // The fee is named outright, as this screen may have been opened with no data. A booking's
    // data goes on as it came, for PayPalScreen to read through `PayData::of` again.
    sendData(_due.isRegistrationFee ? RegistrationFee() : _data);
    dispatchEvent("paypal");
}

// Stops at the first field that fails, so the later ones aren't checked until it is mended.
bool PaymentScreen::checkCard() const
{
    return Utils::checkField(*_holder, "Card holder name can not be empty") &&
           Utils::checkField(*_number, "Card Number can not be empty") &&
           Utils::checkField(*_expiration, "Expiration date can not be empty or at least 5 characters",
                             EXPIRATION_LENGTH) &&
           Utils::checkField(*_securityCode, "Segurity Code can not be empty");
}

// `_isPaying` stays set, so that this form can never pay twice.
void PaymentScreen::onPaid()
{
    if (_due.isRegistrationFee)
        dispatchEvent(ON_LOGIN_SUCCESS);
    sendData(PaymentConfirmation{_due.isRegistrationFee});
    dispatchEvent(NEXT);
}

// Also reached before anything was sent. Clearing the flag lets the traveller try again, and the
// fields keep what was typed.
void PaymentScreen::onRefused()
{
    _isPaying = false;
    NativeDialogs::getIntance().showAlert(
        "Ups! We can't process your payment. Please, check the fields and try again.");
}
