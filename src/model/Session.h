// Owns the singletons below the user interface. Make one after the Platform, and end it before.
#pragma once

#include "corbel/mobile/DeviceServices.h"
#include "model/UserProfile.h"
#include "services/FacebookService.h"
#include "services/Paypal.h"

struct Session
{
    DeviceServices devices;
    FacebookService facebook;
    Paypal paypal;
    UserProfile user;
};
