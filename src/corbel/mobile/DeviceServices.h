// Owns the singletons of the device services. Make one after the Platform, and end it before.
#pragma once

#include "corbel/mobile/NativeCamera.h"
#include "corbel/mobile/NativeDialogs.h"
#include "corbel/utils/BitmapLoader.h"
#include "kilnpath/Kilnpath.h"
#include "native/mobile/DatePicker.h"

struct DeviceServices
{
    Kilnpath kilnpath;
    DatePicker datePicker;
    NativeDialogs dialogs;
    NativeCamera camera;
    BitmapLoader bitmaps;
};
