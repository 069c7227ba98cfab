// The fixed texts that more than one place shows.
#pragma once

#include <QString>

namespace Messages {

// These are inline variables, so the files that include this header share one object for each
// text. They are built while the program starts, so a static initialiser in another source file
// must not count on them being ready.
inline const QString NOT_LOGGED_IN = "Please, log in to proceed.";
inline const QString LOGIN = "Signing in...";
inline const QString GetBooking = "Loading Bookings...";
inline const QString GetFriendByCity = "Loading Friends...";
inline const QString SendRating = "Sending Rating...";
inline const QString Register = "Creating Account...";
inline const QString UpdatingBooking = "Updating Booking...";
inline const QString UploadingPhoto = "Uploading Photo...";
inline const QString UpdatingProfile = "Updating Profile...";
inline const QString UpdatingTipAndTrap = "Updating Tip...";
inline const QString DeletingTrip = "Deleting Trip...";
inline const QString LoadingPhoto = "Loading Photo...";
// The two literals join into one text, and the space that ends the first keeps "point" and "of"
// apart.
inline const QString DefaultMessage =
    "Hello! I hope you can be my Local Friend. I'm very excited to discover your city from a local's point "
    "of view and live the local spirit. Hope to see you soon for an awesome Local Experience!";
// PushNotifications shows this as a toast whenever it finds push unavailable while setting up, so
// it has to make sense over any screen.
inline const QString NotificationsOff = "Please, turn on Notifications for a full application experience.";
inline const QString ConnectionError = "Sorry! We can't process your request. Please, try again.";
inline const QString RECOVER_PASSWORD =
    "You will receive an email with instructions about how to reset your password in a few minutes.";
inline const QString UpdateSuccessful = "Update successful";
inline const QString InvalidCredentials = "Invalid email or password";
inline const QString InvalidEmail = "Please, enter a valid email.";

} // namespace Messages
