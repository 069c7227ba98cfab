// The first step of signing up: it creates the account and signs the new user in.
#pragma once

#include "kit/Fields.h"
#include "screens/base/Screen.h"

class SignUpStepOne : public Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the shell")
    Q_PROPERTY(TextField* firstName MEMBER _firstName CONSTANT)
    Q_PROPERTY(TextField* lastName MEMBER _lastName CONSTANT)
    Q_PROPERTY(TextField* email MEMBER _email CONSTANT)
    Q_PROPERTY(TextField* password MEMBER _password CONSTANT)

public:
    Q_INVOKABLE void submit();

private:
    [[nodiscard]] bool checkForm() const;
    void signIn(const QString& email, const QString& password, const Json& registration);
    void onSignedIn(const Json& registration);

    TextField* _firstName = new TextField(this);
    TextField* _lastName = new TextField(this);
    TextField* _email = new TextField(this);
    TextField* _password = new TextField(this);
    bool _isRegistering = false;
    /// The server's replies for the accounts made here, by address.
    QHash<QString, Json> _registrations;
};
