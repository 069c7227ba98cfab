// Signing in with e-mail and password.
#pragma once

#include "kit/Fields.h"
#include "screens/base/Screen.h"

// Holds the form's fields for QML and starts either a sign-in or the recovery of a password;
// submit() checks the fields first, while a remembered password can fill the form and sign in
// without a tap.
class LoginEmailScreen : public Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the shell")
    Q_PROPERTY(TextField* email MEMBER _email CONSTANT)
    Q_PROPERTY(TextField* password MEMBER _password CONSTANT)
    Q_PROPERTY(Toggle* rememberMe MEMBER _rememberMe CONSTANT)

public:
    void initialize() override;

    Q_INVOKABLE void submit();
    Q_INVOKABLE void recover() { dispatchEvent("recover"); }

private:
    void onRememberedPassword(const QString& password);
    void signIn();
    void onSignedIn(const QString& email, const QString& password);

    TextField* _email = new TextField(this);
    TextField* _password = new TextField(this);
    Toggle* _rememberMe = new Toggle(this);
};
