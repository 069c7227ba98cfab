// Follows every successful payment, and leads on to the explore screen or to the traveller's trips.
#pragma once

#include "screens/base/BaseScreen.h"

class ConfirmationScreen : public BaseScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the shell")
    Q_PROPERTY(QString message MEMBER _message NOTIFY messageChanged)

public:
    /// It has no header.
    void initialize() override {}
    void setData(const ScreenData& data) override;

    Q_INVOKABLE void proceed();

signals:
    void messageChanged();

private:
    QString _message;
    bool _isRegistrationFee = false;
};
