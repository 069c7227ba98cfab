// One entry of the navigation stack.
#pragma once

#include "model/screens/ScreenData.h"

struct NavigationVO
{
    QString screen;
    ScreenData data;
};
