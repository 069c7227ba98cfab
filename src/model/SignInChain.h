// One sign-in from start to end: the token, then in strict order the user record, the conversations, the
// trips, a Local Friend's bookings and the position. It deletes itself at the end; deleting it sooner drops
// the rest.
#pragma once

#include "corbel/net/ServiceCommand.h"

class UserProfile;

struct SignInCallbacks
{
    QPointer<QObject> owner;
    /// Gets the user record.
    std::function<void(const Json&)> onComplete;
    /// Only the sign-in itself and the user record can fail; a later step that does is skipped.
    std::function<void(const ServiceFailure&)> onFail;
};

class SignInChain : public QObject
{
public:
    static constexpr std::chrono::milliseconds POSITION_WAIT = 3s;

    SignInChain(UserProfile& user, SignInCallbacks callbacks);

    void start(ServiceCommand& signIn);

private:
    void onCompleteLogin(const Json& account);
    void onGetUser(const Json& reply);
    void onMessagesLoaded();
    void updateTrips();
    void updateBookings();
    void loadBookings(bool isUser, std::function<void(const QList<Json>&)> take, std::function<void()> next);
    void updatePosition();
    void onCompleteUserLoad();
    void onFailUser(const ServiceFailure& failure);
    void onFailLogin(const ServiceFailure& failure);
    /// False when the sign-in has ended before.
    bool end();

    UserProfile& _user;
    SignInCallbacks _callbacks;
    Json _record;
};
