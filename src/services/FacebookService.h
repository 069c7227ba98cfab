// The app's one door to the social-login extension.
#pragma once

#include "platform/Singleton.h"

#include <QObject>

class FacebookService : public QObject, public Singleton<FacebookService>
{
    Q_OBJECT

public:
    static inline const QString LOGIN = "login";
    static inline const QString LOGOUT = "logout";
    /// Also when the user cancels.
    static inline const QString LOGIN_FAILED = "loginFailed";
    static inline const QString REQUEST_FAILED = "requestFailed";

    [[nodiscard]] static FacebookService& dispatcher() { return current(); }

    /// On a device without the extension this and everything below does nothing.
    static void initialize(const QString& appId, const QString& permissions = "public_profile");
    /// The outcome arrives through `relayed`.
    static void login();
    [[nodiscard]] static bool isAuthenticated();
    [[nodiscard]] static QString accessToken();

signals:
    void relayed(const QString& event);

private:
    QString _permissions;
};
