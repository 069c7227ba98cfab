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
    // The block of an earlier sign-in or of a city's paging would keep the spinner from showing at all. A
    // request that runs unseen keeps its own until its reply, so that it stays unseen.
    NativeDialogs::liftBlock(SpinnerBlock::SIGN_IN);
    NativeDialogs::liftBlock(SpinnerBlock::CITY_PAGING);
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
