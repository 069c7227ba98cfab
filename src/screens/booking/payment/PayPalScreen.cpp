/*
 * Opens PayPal for whatever the handed data says is due, and turns the outcome into a change of
 * screen. A paid booking goes straight to the confirmation, while a paid registration fee first
 * reloads the user, so that the profile knows the new Local Friend. Cancelling goes back without a
 * word, an error shows an alert first, and leaving the screen closes the pages.
 */
#include "screens/booking/payment/PayPalScreen.h"

#include "corbel/mobile/NativeDialogs.h"
#include "languages/Messages.h"
#include "model/UserProfile.h"
#include "screens/booking/payment/PayData.h"
#include "services/AccountCommands.h"
#include "services/Paypal.h"

void PayPalScreen::initialize()
{
    _showMenu = false;
    BaseScreen::initialize();
    setTitle("PAYPAL");
}

void PayPalScreen::setData(const ScreenData& data)
{
    BaseScreen::setData(data);
    const PayData due = PayData::of(data);
    // The registration fee is paid under the friend's slug, a booking under its id. If that is
    // empty, PayPal isn't opened at all.
    const QString subject = due.isRegistrationFee ? UserProfile::user().friend_slug : due.bookingId;
    if (subject.isEmpty())
        return giveUp();

    Paypal::Callbacks callbacks{
        .owner = this, .onCancel = [this] { dispatchEvent(BACK); }, .onError = [this] { giveUp(); }};
    if (due.isRegistrationFee) {
        callbacks.onSuccess = [this](const Json&) { onFeePaid(); };
        Paypal::payFriend(subject, callbacks);
    } else {
        callbacks.onSuccess = [this](const Json&) { confirm(false); };
        Paypal::payBooking(subject, callbacks);
    }
}

void PayPalScreen::onLeave()
{
    Paypal::close();
}

// Runs once PayPal has reported success. The confirmation waits for the user's reply, because the
// profile is updated from it.
void PayPalScreen::onFeePaid()
{
    makeCommand<GetUserCommand>()
        .onComplete(this,
                    [this](const Json& reply) {
                        UserProfile& user = UserProfile::user();
                        const Json localFriend = reply["user"]["friend"];
                        if (localFriend.isRecord())
                            user.updateFriendProfile(localFriend);
                        // The record may lag behind the payment, and the side menu goes by the state.
                        user.friend_state = FriendState::ONLINE;
                        // Checked a second time because the state above has to be in place before
                        // the login event goes out. Without a friend record that event is skipped,
                        // but the confirmation still follows.
                        if (localFriend.isRecord())
                            dispatchEvent(ON_LOGIN_SUCCESS);
                        confirm(true);
                    })
        .onError(this, [this](const ServiceFailure&) { dispatchEvent(BACK); })
        .load();
}

// The flag picks the message on the confirmation screen and the way on from there: true leads to
// NEXT, false to the upcoming visitors.
void PayPalScreen::confirm(bool registrationFee)
{
    sendData(PaymentConfirmation{registrationFee});
    dispatchEvent(NEXT);
}

void PayPalScreen::giveUp()
{
    NativeDialogs::getIntance().showAlert(Messages::ConnectionError);
    dispatchEvent(BACK);
}
