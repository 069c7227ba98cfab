// The device's social-login extension. The app reaches it through FacebookService.
#pragma once

#include <QObject>

// A login whose outcome arrives as a signal, not as a return value: `authenticate` gives nothing
// back, and the implementation emits `reported` with an event. By a LoggedIn event,
// `isAuthenticated` and `accessToken` must already reflect the new login.
class SocialLogin : public QObject
{
    Q_OBJECT

public:
    enum class Event {
        LoggedIn,
        LoggedOut,
        LoginCancelled,
        LoginFailed,
        GraphRequestFailed,
        RawGraphResponse
    };

    [[nodiscard]] virtual bool isSupported() const = 0;
    [[nodiscard]] virtual bool isFacebookSupported() const = 0;
    virtual void initializeFacebook(const QString& appId) = 0;
    virtual void authenticate(const QString& permissions) = 0;
    [[nodiscard]] virtual bool isAuthenticated() const = 0;
    [[nodiscard]] virtual QString accessToken() const = 0;

signals:
    void reported(SocialLogin::Event event);
};
