// The map of the city that it is handed, with that city's tips.
#pragma once

#include "screens/tips/TipsTrapsScreen.h"

class MapDataScreen : public TipsTrapsScreen
{
public:
    void setData(const ScreenData& data) override;
};
