// The session: who is signed in, what screens share between them, and signing in and out.
#pragma once

#include "model/PushNotifications.h"
#include "model/SignInChain.h"
#include "model/UserData.h"
#include "model/city/CityNavigationManager.h"
#include "platform/Singleton.h"

/// What a visitor or a user has chosen on the way. It survives a sign-in and ends with a sign-out.
struct BrowsingState
{
    /// The Local Friend that a visitor wanted to book, taken up again after signing in.
    std::optional<Json> nextBooking;
    /// The last city search.
    QString search = "";
    /// The travel dates of the city screen, as month-day-year.
    QString dateFrom = "";
    QString dateUp = "";
    /// Where the tips map is centred, as decimal text; null until it has been shown.
    QString lat;
    QString long_;
    QString latPlace;
    QString longPlace;
};

class UserProfile : public QObject, public UserData, public BrowsingState, public Singleton<UserProfile>
{
    Q_OBJECT

public:
    UserProfile();
    ~UserProfile() override;

    [[nodiscard]] static UserProfile& user() { return current(); }

    /// Signs in and loads the user's data. Exactly one of the callbacks follows, unless their owner is gone
    /// or another sign-in or a sign-out comes first.
    void login(const QString& address, const QString& password, SignInCallbacks callbacks);
    void facebookLogin(const QString& accessToken, SignInCallbacks callbacks);

    [[nodiscard]] bool isSigningIn() const { return _signIn != nullptr; }

    /// Marks every conversation as read, without spinner or toast.
    void readMessages();

    /// Notes the address that a save has stored on the server. A new one sets `goLogin`.
    void takeSavedEmail(const QString& address);

    /// Ends the running app's sign-in: nothing of the user remains.
    void signOut();
    /// `signOut`, and the remembered sign-in goes too.
    void logout();

    /// The id of the screen that was shown last, or its marker.
    QString screenCurrent = "";
    /// "1" leaves out the right-hand button of the next header.
    QString ScreenBack = "0";
    /// "1" blocks the automatic sign-in.
    QString loginAuto = "0";
    /// "1" while the conversation screen may poll.
    QString messageScreen = "0";
    /// A pushed message is on its way to the conversation screen.
    bool hasNotifications = false;

    /// Every city, in the order of the latest visit to the explore screen; empty before the first.
    QList<CityVO> tempCity;
    /// The city search's current results, sorted by name.
    QList<CityVO> tempCity3;
    CityNavigationManager cityManager;

    PushNotifications notifications;

signals:
    /// Nobody is signed in any more.
    void signedOut();
    /// `profileDraft` is left if the save failed.
    void profileSaveEnded();
    /// A new e-mail address is saved, and the user has to sign in with it.
    void signInRequired();
    /// The application was taken, even if its screen has gone meanwhile.
    void becameLocalFriend();

private:
    friend class SignInChain;

    void startSignIn(ServiceCommand& command, SignInCallbacks callbacks);
    void forgetUser();

    QPointer<SignInChain> _signIn;
};
