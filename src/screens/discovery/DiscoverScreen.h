// The app's home: a few cities of the catalogue to explore.
#pragma once

#include "screens/base/BaseScreen.h"

class DiscoverScreen : public BaseScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the shell")

public:
    DiscoverScreen();

    void setData(const ScreenData& data) override;
};
