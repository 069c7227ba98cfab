// What the ways of signing in have in common.
#pragma once

#include "model/SignInChain.h"

class Screen;

constexpr int MIN_PASSWORD_LENGTH = 6;

enum class PendingBooking { Resume, Leave };

/// Signs in behind one spinner, "Signing in...", which stays up through every request of the chain.
void signInBehindOneSpinner(const QString& email, const QString& password, SignInCallbacks callbacks);

/// Leads on from `screen` once the user is signed in: to the checkout of the Local Friend they chose as a
/// visitor, or to the cities. A pushed message that is on its way comes before either.
void leadOnAfterSignIn(Screen& screen, PendingBooking pending);
