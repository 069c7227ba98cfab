// Asks the web site to e-mail a link for a new password.
#pragma once

#include "kit/Fields.h"
#include "screens/base/Screen.h"

class RecoverPasswordScreen : public Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the shell")
    Q_PROPERTY(TextField* email MEMBER _email CONSTANT)

public:
    Q_INVOKABLE void submit();

private:
    TextField* _email = new TextField(this);
    bool _isSent = false;
};
