// What a fresh sandbox holds. It is the same at every first start, with dates counted from that day.
#pragma once

#include <array>

namespace sandbox::demo {

/// Every demo account signs in with this, unless the sandbox is started with another.
constexpr const char* PASSWORD = "solk-demo";

/// The one card number that is declined. Any other card is taken.
constexpr const char* DECLINED_CARD = "4000000000000002";

struct Account
{
    const char* email;
    const char* name;
    int userId;
    /// 0 for a traveller.
    int friendId = 0;
    const char* phone = "";
};

/// Has a complete profile, trips in every state and three conversations: with FRIEND (unread), PAID_HOST
/// and LISBON_HOST.
constexpr Account TRAVELLER{"traveller@example.com", "Tom Walker", 1, 0, "+44 20 7946 0101"};
/// The first Local Friend of São Paulo: online, with a complete profile, reviews, tips, bookings in every
/// state and two conversations: with PAYPAL_GUEST (unread) and TRAVELLER.
constexpr Account FRIEND{"friend@example.com", "Marina Duarte", 2, 101, "+55 11 5550 0102"};
/// Has applied for São Paulo and not paid the registration fee. No trips, bookings or conversations.
constexpr Account PENDING{"pending@example.com", "Pedro Almeida", 3, 102, "+55 11 5550 0103"};
/// The traveller whom the social login signs in. No trips or conversations, and no phone or occupation.
constexpr Account SOCIAL{"social@example.com", "Sam Rivera", 4};

/// Travellers who have booked FRIEND.
constexpr Account PAYPAL_GUEST{"lukas@example.com", "Lukas Brandt", 5, 0, "+49 30 5550 0105"};
constexpr Account PAID_GUEST{"yuki@example.com", "Yuki Tanaka", 6, 0, "+81 3 5550 0106"};
constexpr Account UNFINISHED_GUEST{"omar@example.com", "Omar Haddad", 7, 0, "+1 212 555 0107"};

/// Local Friends whom TRAVELLER has booked: the second and third of São Paulo, and the first of Lisboa.
constexpr Account PAID_HOST{"beatriz@example.com", "Beatriz Nogueira", 8, 103, "+55 11 5550 0108"};
constexpr Account UNFINISHED_HOST{"thiago@example.com", "Thiago Moreira", 9, 104, "+55 11 5550 0109"};
constexpr Account LISBON_HOST{"ines@example.com", "Inês Carvalho", 10, 105, "+351 21 555 0110"};
/// The last Local Friend of São Paulo, without picture (`image` is null), reviews, tips, texts or links.
constexpr Account NEWCOMER{"caio@example.com", "Caio Ferraz", 11, 199, "+55 11 5550 0111"};

constexpr int FRIEND_FULL_DAY_FEE = 150;

/// São Paulo, where the device stands. No two of its Local Friends share a first name.
constexpr const char* HOME_CITY_SLUG = "sao-paulo";
constexpr int HOME_CITY_ID = 4;
constexpr int HOME_CITY_FRIENDS = 58;
constexpr double LATITUDE = -23.55;
constexpr double LONGITUDE = -46.633;

/// The cities without Local Friends. Every other one has three to six.
inline constexpr std::array EMPTY_CITY_SLUGS{"oslo", "sao-goncalo-do-rio-das-pedras"};

struct Booking
{
    int id;
    Account traveller;
    Account host;
    const char* state;
    /// Days from today to the first booked day. None lies within the next 39, so those are free to book.
    int firstDay;
    int days;
    /// 0 while nothing is paid.
    int paymentId = 0;
    bool byPayPal = false;
};

constexpr Booking PAST_TRIP{501, TRAVELLER, LISBON_HOST, "paid", -75, 1, 901};
constexpr Booking CANCELLED_TRIP{502, TRAVELLER, FRIEND, "cancelled", 40, 1, 902};
constexpr Booking PAID_TRIP{503, TRAVELLER, PAID_HOST, "paid", 43, 2, 903};
constexpr Booking PAID_BOOKING{504, PAID_GUEST, FRIEND, "paid", 41, 1, 904};
constexpr Booking UNFINISHED_BOOKING{505, UNFINISHED_GUEST, FRIEND, "unfinished", 58, 1};
constexpr Booking NEW_TRIP{506, TRAVELLER, FRIEND, "new", 46, 1, 906};
constexpr Booking NEW_PAYPAL_BOOKING{507, PAYPAL_GUEST, FRIEND, "new", 52, 2, 907, true};
constexpr Booking UNFINISHED_TRIP{508, TRAVELLER, UNFINISHED_HOST, "unfinished", 48, 1};

inline constexpr std::array BOOKINGS{PAST_TRIP,          CANCELLED_TRIP, PAID_TRIP,          PAID_BOOKING,
                                     UNFINISHED_BOOKING, NEW_TRIP,       NEW_PAYPAL_BOOKING, UNFINISHED_TRIP};

/// FRIEND's first tip: category "Eat", with a picture, a short walk from the device. Eleven tips, one of
/// each category, lie within view of the map there; the first four are FRIEND's.
constexpr int FRIEND_TIP_ID = 1;
constexpr const char* FRIEND_TIP_NAME = "Padaria da Praça";

} // namespace sandbox::demo
