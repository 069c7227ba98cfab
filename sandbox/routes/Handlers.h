// The functions behind the routes, by the file that holds them. Routes.cpp has their addresses.
#pragma once

#include "sandbox/routes/Call.h"

namespace sandbox {

// Accounts.cpp
Response signIn(Call& call);
Response signInSocially(Call& call);
Response registerUser(Call& call);
Response showUser(Call& call);
Response updateUser(Call& call);
/// Does nothing for an empty address; refuses one that is malformed or taken.
void changeEmail(Call& call, const QString& email);

// Friends.cpp
Response listFriends(Call& call);
Response showFriend(Call& call);
Response createFriend(Call& call);
Response updateFriend(Call& call);
Response createReview(Call& call);

// Bookings.cpp
Response createBooking(Call& call);
Response listTrips(Call& call);
Response listBookings(Call& call);
Response acceptCardBooking(Call& call);
Response acceptPayPalBooking(Call& call);
Response declineBooking(Call& call);
Response deleteTrip(Call& call);

// Payments.cpp
Response payBookingByCard(Call& call);
Response payFeeByCard(Call& call);
Response bookingPayPalPage(Call& call);
Response feePayPalPage(Call& call);
Response payBookingByPayPal(Call& call);
Response payFeeByPayPal(Call& call);

// Messages.cpp
Response listConversations(Call& call);
Response listMessages(Call& call);
Response createMessage(Call& call);

// Tips.cpp
Response listCityTips(Call& call);
Response listFriendTips(Call& call);
Response createTip(Call& call);
Response updateTip(Call& call);

// Site.cpp
Response termsPage(Call& call);
Response passwordPage(Call& call);
Response payPalReturnPage(Call& call);
Response payPalCancelPage(Call& call);
/// A page of the web site. Both arguments are HTML.
[[nodiscard]] Response page(const QString& title, const QString& content);

// Media.cpp
Response upload(Call& call);
Response storedPicture(Call& call);
Response cityPicture(Call& call);
Response defaultAvatar(Call& call);
Response mapTile(Call& call);
/// The path of the picture that an address of our own store names. Any other address is refused, not fetched.
[[nodiscard]] QString ownPicture(Call& call, const QString& address);

// StandIns.cpp
Response geocode(Call& call);
Response socialAuthenticate(Call& call);
Response pushNotifications(Call& call);

} // namespace sandbox
