#include "screens/signin/SignInFlow.h"

#include "corbel/mobile/NativeDialogs.h"
#include "model/UserProfile.h"
#include "screens/base/Screen.h"

namespace {

void leadOn(Screen& screen, PendingBooking pending)
{
    std::optional<Json>& nextBooking = UserProfile::user().nextBooking;
    if (pending == PendingBooking::Leave || !nextBooking) {
        screen.dispatchEvent(Screen::NEXT);
        return;
    }
    screen.sendData(FriendData{*std::exchange(nextBooking, std::nullopt)});
    screen.dispatchEvent("showCheckout");
}

} // namespace

void signInBehindOneSpinner(const QString& email, const QString& password, SignInCallbacks callbacks)
{
    // Anyone else's block, even that of a reading left from an earlier session, would keep the spinner from
    // showing at all, and the form could then be sent again while it signs in.
    NativeDialogs::liftEveryBlock();
    UserProfile::user().login(email, password, std::move(callbacks));
    NativeDialogs::holdBlock(SpinnerBlock::SIGN_IN);
}

void leadOnAfterSignIn(Screen& screen, PendingBooking pending)
{
    screen.dispatchEvent(Screen::ON_LOGIN_SUCCESS);
    UserProfile& user = UserProfile::user();
    if (!user.hasNotifications) {
        leadOn(screen, pending);
        return;
    }
    QObject::connect(
        &user.notifications, &PushNotifications::routingFailed, &screen,
        [&screen, pending] { leadOn(screen, pending); }, Qt::SingleShotConnection);
}
