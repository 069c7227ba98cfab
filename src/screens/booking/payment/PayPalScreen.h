// The header and title above the web site's PayPal pages, and what follows from their outcome.
#pragma once

#include "screens/base/BaseScreen.h"

class PayPalScreen : public BaseScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the shell")

public:
    void initialize() override;
    void setData(const ScreenData& data) override;
    void onLeave() override;

private:
    void onFeePaid();
    void confirm(bool registrationFee);
    void giveUp();
};
