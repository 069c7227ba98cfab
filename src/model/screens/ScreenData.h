// What one screen can hand to the next.
#pragma once

#include "model/chat/ChatVO.h"
#include "model/city/CityVO.h"
#include "model/tipstraps/TipTrapVO.h"
#include "model/trips/BookingVO.h"

#include <variant>

/// A Local Friend to show, review or book: the server's record, whole.
struct FriendData
{
    Json record;
};

/// The server's reply to a new account.
struct SignUpData
{
    Json reply;
};

/// Asks the payment screens for the Local Friend registration fee.
struct RegistrationFee
{};

/// A booking that the checkout has just created, on its way to payment.
struct CheckoutPayData
{
    Json friendRecord;
    Json booking;
    /// The hold fee.
    double feePayPal = 0;
};

/// What was paid, for the confirmation screen.
struct PaymentConfirmation
{
    bool registrationFee = false;
};

/// Data stays held until it is replaced, so a screen must expect any of these, or nothing.
using ScreenData = std::variant<std::monostate, CityVO, FriendData, ChatVO, TipTrapVO, BookingVO, SignUpData,
                                RegistrationFee, CheckoutPayData, PaymentConfirmation>;
