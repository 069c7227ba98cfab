#include "model/UserProfile.h"

#include "corbel/mobile/NativeDialogs.h"
#include "model/Badges.h"
#include "model/RememberedSignIn.h"
#include "platform/Background.h"
#include "services/AccountCommands.h"
#include "services/MessageCommands.h"

namespace {

void forgetWhatCommandsKeep()
{
    SOLKCommand::TOKEN.clear();
    SOLKCommand::EMAIL.clear();
    GetMessagesBoard::CONVERSATIONS.clear();
}

} // namespace

UserProfile::UserProfile() = default;

UserProfile::~UserProfile()
{
    forgetWhatCommandsKeep();
}

void UserProfile::login(const QString& address, const QString& password, SignInCallbacks callbacks)
{
    startSignIn(makeCommand<LoginCommand>(address, password), std::move(callbacks));
}

void UserProfile::facebookLogin(const QString& accessToken, SignInCallbacks callbacks)
{
    startSignIn(makeCommand<FacebookLoginCommand>(accessToken), std::move(callbacks));
}

void UserProfile::startSignIn(ServiceCommand& command, SignInCallbacks callbacks)
{
    delete _signIn;
    _signIn = new SignInChain(*this, std::move(callbacks));
    _signIn->start(command);
}

void UserProfile::readMessages()
{
    // The request carries the phone and the e-mail, and would put the old ones back over those being saved.
    if (isSavingProfile) {
        connect(this, &UserProfile::profileSaveEnded, this, &UserProfile::readMessages,
                Qt::ConnectionType(Qt::SingleShotConnection | Qt::UniqueConnection));
        return;
    }

    UserUpdate update = UserUpdate::unchanged();
    update.update_last_viewed_messages = true;

    // Its own block, so that it stays unseen though the city's paging or another reading ends first.
    const SpinnerBlock block = SpinnerBlock::unique();
    NativeDialogs::holdBlock(block);
    makeCommand<UpdateUserCommand>(update)
        .onComplete(this,
                    [this, block, reader = id](const Json& reply) {
                        NativeDialogs::liftBlock(block);
                        const QString viewed = reply["user"]["last_viewed_messages"].text();
                        if (reader != id || viewed.isEmpty())
                            return;
                        last_viewed_messages = viewed;
                        Badges::messagesComplete();
                    })
        .onError(this, [block](const ServiceFailure&) { NativeDialogs::liftBlock(block); })
        .load();
}

void UserProfile::takeSavedEmail(const QString& address)
{
    if (address.isEmpty())
        return;
    goLogin = address != email;
    if (!goLogin)
        return;
    RememberedSignIn::changeEmail(address);
    email = address;
    loginAuto = "1";
}

void UserProfile::signOut()
{
    if (_signIn) {
        // Its caller holds the spinner up until an end that now won't come.
        delete _signIn;
        NativeDialogs::liftBlock(SpinnerBlock::SIGN_IN);
    }
    forgetUser();
    static_cast<BrowsingState&>(*this) = {};
    emit signedOut();
}

void UserProfile::logout()
{
    loginAuto = "1";
    RememberedSignIn::forget();
    signOut();
}

void UserProfile::forgetUser()
{
    notifications.forgetUser();
    disconnect(this, &UserProfile::profileSaveEnded, this, &UserProfile::readMessages);
    // What a session of huge texts held takes long to free: the pool frees it, while the UI thread goes on.
    Background::release(std::exchange(static_cast<UserData&>(*this), UserData()));
    forgetWhatCommandsKeep();
}
