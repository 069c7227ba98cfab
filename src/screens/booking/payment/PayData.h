// What is to be paid, read from whichever shape of data a screen was handed.
#pragma once

#include "model/screens/ScreenData.h"

struct PayData
{
    static constexpr int REGISTRATION_FEE = 100;

    /// No data at all means the registration fee too. Data that names nothing to pay gives a booking without
    /// an id.
    [[nodiscard]] static PayData of(const ScreenData& data);

    bool isRegistrationFee = false;
    QString bookingId;
    QString friendName;
    /// In whole US dollars.
    double amount = 0;
};
