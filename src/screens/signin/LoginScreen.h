// The start screen. After a short wait it hands over to the remembered sign-in, or offers the ways in.
#pragma once

#include "screens/base/Screen.h"

class LoginScreen : public Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the shell")
    Q_PROPERTY(bool offering MEMBER _isOffering NOTIFY offered)
    Q_PROPERTY(QString release READ release CONSTANT)
    Q_PROPERTY(QString termsHtml READ termsHtml CONSTANT)

public:
    void initialize() override;
    void onLeave() override;

    [[nodiscard]] static QString release();
    [[nodiscard]] static QString termsHtml();

    Q_INVOKABLE void skip() { dispatchEvent("skip"); }
    Q_INVOKABLE void signInWithFacebook();
    Q_INVOKABLE void signInWithEmail() { dispatchEvent("loginemail"); }
    Q_INVOKABLE void signUp() { dispatchEvent("signUp"); }

signals:
    void offered();

private:
    void onWaited();
    void onFacebookEvent(const QString& event);
    void signInWithAccessToken();

    bool _isOffering = false;
};
