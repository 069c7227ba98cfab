// The page for past trips, which has its title and nothing else.
#pragma once

#include "screens/base/BaseScreen.h"

class HistoryScreen : public BaseScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the shell")

public:
    void initialize() override
    {
        BaseScreen::initialize();
        setTitle("MY HISTORY");
    }
};
