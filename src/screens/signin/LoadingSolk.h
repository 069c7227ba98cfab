// Shows the logo while the remembered sign-in runs.
#pragma once

#include "screens/base/BaseScreen.h"

class LoadingSolk : public BaseScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the shell")

public:
    void initialize() override;

private:
    void signIn(const QString& password);
    void giveUp();
};
