/*
 * Runs a sign-in as a chain of requests in which each reply handler starts the next step. The
 * handlers are bound to the chain as their context, so deleting it silences the replies still on
 * their way. Results go straight into the shared `UserProfile`, and later steps read what earlier
 * ones put there, such as the ids. Success and failure both finish through `end`, which lets only
 * the first of them reach the caller.
 */
#include "model/SignInChain.h"

#include "corbel/mobile/NativeDialogs.h"
#include "model/Badges.h"
#include "model/UserProfile.h"
#include "platform/Platform.h"
#include "services/AccountCommands.h"
#include "services/BookingCommands.h"
#include "services/MessageCommands.h"

#include <QJsonDocument>

namespace {

constexpr auto POSITION_INTERVAL = 180s;
const QString FIRST_INSTALL_STORE = "p_ft";

} // namespace

SignInChain::SignInChain(UserProfile& user, SignInCallbacks callbacks)
    : QObject(&user), _user(user), _callbacks(std::move(callbacks))
{}

void SignInChain::start(ServiceCommand& signIn)
{
    signIn.onComplete(this, [this](const Json& reply) { onCompleteLogin(reply["user"]); })
        .onError(this, [this](const ServiceFailure& failure) { onFailLogin(failure); })
        .load();
}

void SignInChain::onCompleteLogin(const Json& account)
{
    // Checked before anything is cleared: a reply without token or id fails the sign-in but leaves
    // the data of whoever was signed in before.
    if (account["authentication_token"].text().isEmpty() || account["id"].text().isEmpty()) {
        onFailLogin(ServiceFailure::badReply({}));
        return;
    }
    // A visitor's chosen city stays for the checkout; an earlier user's does not.
    const QString chosenCity = _user.isSignedIn() ? QString() : _user.city_tt;
    // This replaces all of `UserData` and clears the static token and e-mail. The chosen city is
    // therefore read before it, and the new token, e-mail and id are set after it.
    _user.forgetUser();
    _user.city_tt = chosenCity;

    SOLKCommand::TOKEN = account["authentication_token"].text();
    SOLKCommand::EMAIL = account["email"].text();
    _user.id = account["id"].text();
    _user.email = account["email"].textOrEmpty();
    _user.username = account["name"].textOrEmpty();

    makeCommand<GetUserCommand>()
        .onComplete(this, [this](const Json& reply) { onGetUser(reply); })
        .onError(this, [this](const ServiceFailure& failure) { onFailUser(failure); })
        .load();
}

void SignInChain::onGetUser(const Json& reply)
{
    _record = reply["user"];
    // By now the old user is gone and the new token and id are set, so this failure takes the path
    // that clears them again, not `onFailLogin` alone.
    if (!_record.isRecord()) {
        const QJsonDocument text(reply.value().toObject());
        onFailUser(ServiceFailure::badReply(reply.isRecord() ? text.toJson(QJsonDocument::Compact) : ""));
        return;
    }
    // Has to come before the bookings: it sets `friend_id`, by which `updateBookings` decides
    // whether there is a second list to load.
    _user.takeUser(_record);
    Badges::profileComplete();
    _user.notifications.initializeNotifications();

    makeCommand<GetMessagesBoard>()
        .onComplete(this,
                    [this](const Json& conversations) {
                        _user.messages = conversations.records();
                        onMessagesLoaded();
                    })
        .onError(this, [this](const ServiceFailure&) { onMessagesLoaded(); })
        .load();
}

void SignInChain::onMessagesLoaded()
{
    Badges::messagesComplete();
    updateTrips();
}

void SignInChain::updateTrips()
{
    const auto take = [this](const QList<Json>& trips) {
        _user.trips.append(trips);
        _user.bookingsConection = trips;
        Badges::reviewComplete();
    };
    loadBookings(true, take, [this] { updateBookings(); });
}

void SignInChain::updateBookings()
{
    // A traveller has `friend_id` "0" and goes straight on to the position.
    if (!_user.isLocalFriend()) {
        updatePosition();
        return;
    }
    const auto take = [this](const QList<Json>& bookings) {
        _user.bookings = bookings;
        Badges::bookingsComplete();
    };
    loadBookings(false, take, [this] { updatePosition(); });
}

void SignInChain::loadBookings(bool isUser, std::function<void(const QList<Json>&)> take,
                               std::function<void()> next)
{
    // Trips are asked for by the user's id, a Local Friend's bookings by `friend_id`. `next` runs
    // after a good reply, a reply without a list and an error alike, so the chain goes on; in the
    // last two cases `take` is skipped and the user's lists stay as they were.
    makeCommand<GetBookingCommand>(isUser, isUser ? _user.id : _user.friend_id)
        .onComplete(this,
                    [take = std::move(take), next](const Json& reply) {
                        if (reply["bookings"].isList())
                            take(reply["bookings"].records());
                        next();
                    })
        .onError(this, [next](const ServiceFailure&) { next(); })
        .load();
}

void SignInChain::updatePosition()
{
    PositionSensor* sensor = Platform::positioning().start(this);
    if (sensor && sensor->isMuted())
        Platform::stores().write(FIRST_INSTALL_STORE, {{"isFirstInstall", false}});
    // Without a usable sensor no signal is worth waiting for, so the sign-in completes at once.
    if (!sensor || sensor->isMuted()) {
        onCompleteUserLoad();
        return;
    }
    // Three events can complete the sign-in from here: a position, a change of status, or the end
    // of `POSITION_WAIT`. Whichever comes first wins, and `end` turns the others away.
    connect(sensor, &PositionSensor::updated, this, &SignInChain::onCompleteUserLoad);
    connect(sensor, &PositionSensor::statusChanged, this, [this, sensor] {
        sensor->setUpdateInterval(POSITION_INTERVAL);
        onCompleteUserLoad();
    });
    Platform::clock().after(POSITION_WAIT, this, [this] { onCompleteUserLoad(); });
}

void SignInChain::onCompleteUserLoad()
{
    // `end` comes first so that the profile no longer counts as signing in while the callback
    // runs. The callback can then start another sign-in without deleting this chain under its own
    // feet.
    if (!end())
        return;
    if (_callbacks.owner && _callbacks.onComplete)
        _callbacks.onComplete(_record);
    _user.notifications.onSignInEnded();
}

void SignInChain::onFailUser(const ServiceFailure& failure)
{
    // Undoes what `onCompleteLogin` stored and announces the sign-out before the caller hears of
    // the failure.
    _user.forgetUser();
    emit _user.signedOut();
    onFailLogin(failure);
}

void SignInChain::onFailLogin(const ServiceFailure& failure)
{
    if (!end())
        return;
    if (_callbacks.owner && _callbacks.onFail)
        _callbacks.onFail(failure);
    _user.notifications.onSignInEnded();
}

bool SignInChain::end()
{
    // After the first end the pointer is null, so a late signal or timer that arrives before the
    // deletion stops here.
    if (_user._signIn != this)
        return false;
    _user._signIn = nullptr;
    // Deferred because the callers still use `_callbacks` and `_user` after this returns.
    deleteLater();
    // The caller may have held the first spinner up through the chain, and may be gone by now.
    NativeDialogs::liftBlock(SpinnerBlock::SIGN_IN);
    return true;
}
