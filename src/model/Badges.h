// Turns the session's data into the flags behind the warning badges. Each runs when its data has changed.
#pragma once

namespace Badges {

/// Sets `profileComplete`.
void profileComplete();
/// Sets `reviewComplete`: no more trips are paid or waiting than have been reviewed.
void reviewComplete();
/// Sets `hasPendingBookings`.
void bookingsComplete();
/// Sets `hasPendingMessages`, and marks the conversations of `messages` that are newer than the last reading.
void messagesComplete();

/// Whether the header's menu button carries the badge.
[[nodiscard]] bool needsAttention();

} // namespace Badges
