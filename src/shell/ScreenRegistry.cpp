/*
 * Holds the table of the app's screens and answers look-ups in it. A row ties an id from
 * `ScreenIds` to the function that makes the screen, the name of its view, its handler flags and
 * the ids of the screens that its named events lead to. Building the table makes no screen, as the
 * rows only refer to `make`. `findScreen` searches the rows by id, while `needsSignIn` consults a
 * list of its own, so adding a screen that is meant for signed-in users takes a change in both
 * places.
 */
#include "shell/ScreenRegistry.h"

#include "shell/ScreenIds.h"

#include "screens/booking/checkout/CheckoutScreen.h"
#include "screens/booking/payment/ConfirmationScreen.h"
#include "screens/booking/payment/PayPalScreen.h"
#include "screens/booking/payment/PaymentScreen.h"
#include "screens/booking/trips/BookingsList.h"
#include "screens/booking/trips/HistoryScreen.h"
#include "screens/booking/trips/TripsScreen.h"
#include "screens/messaging/MessagesBoardScreen.h"
#include "screens/messaging/MessagesScreen.h"

#include "screens/tips/EditTipsTrapsScreen.h"
#include "screens/tips/MapAutoScreen.h"
#include "screens/tips/MapDataScreen.h"
#include "screens/tips/NewTipsTrapsScreen.h"
#include "screens/tips/TipTrapScreen.h"

#include "screens/profile/AboutMeScreen.h"
#include "screens/profile/AboutScreen.h"
#include "screens/profile/BecomeFriendScreen.h"
#include "screens/profile/ContactUsScreen.h"
#include "screens/profile/MyFriendProfile.h"
#include "screens/profile/MyProfileScreen.h"
#include "screens/profile/SitesWeLikeScreen.h"

#include "screens/signin/LoadingSolk.h"
#include "screens/signin/LoginEmailScreen.h"
#include "screens/signin/LoginScreen.h"
#include "screens/signin/RecoverPasswordScreen.h"
#include "screens/signin/SignUpStepOne.h"
#include "screens/signin/SignUpStepTwo.h"

#include "screens/discovery/CitiesSearchScreen.h"
#include "screens/discovery/CityScreen.h"
#include "screens/discovery/DiscoverScreen.h"
#include "screens/discovery/FilterScreen.h"
#include "screens/discovery/FriendProfileScreen.h"
#include "screens/discovery/RateComplete.h"
#include "screens/discovery/ReviewScreen.h"

namespace {

using Id = ScreenIds;
using enum ScreenEntry::Handler;

// Gives every screen class a maker of the same signature, so that a row can name
// `make<CityScreen>` without calling it. `T` must derive from `Screen` and be constructible
// without arguments, or the row that names it won't compile.
template <typename T>
Screen* make()
{
    // Each call makes a new screen. Nothing here keeps the pointer, so whoever calls the maker has
    // to see to its lifetime.
    return new T;
}

} // namespace

// Built on the first call and kept from then on, so references and pointers into the table stay
// valid between calls. An event has a meaning only within its row: `next` leads from `LOGIN` to
// `DISCOVER`, but from `BECOME_FRIEND` to `PAYMENT`. Each id that an event leads to must have a
// row of its own, or `findScreen` gives null for it. Rows may share a view and differ in the class
// behind it, as `CREATETRIPTRAP` and `EDITTRIPTRAP` do, so a change to such a view touches both
// screens.
const QList<ScreenEntry>& screenRegistry()
{
    // clang-format off
    static const QList<ScreenEntry> entries = {
        // Signing in
        {Id::LOGIN, make<LoginScreen>, "Signin/LoginView", SendData | LoginSuccess,
         {{"skip", Id::DISCOVER}, {"loginemail", Id::LOGINEMAIL}, {"signUp", Id::SIGN_UP_ONE}, {"next", Id::DISCOVER},
          {"showCheckout", Id::CHECKOUT}, {"onLoginAutomatic", Id::LOADINGSOLK}, {"gotoDiscover", Id::DISCOVER}}},
        {Id::LOADINGSOLK, make<LoadingSolk>, "Signin/LoadingSolkView", Back | LoginSuccess,
         {{"next", Id::DISCOVER}}, "loadingInitial"},
        {Id::LOGINEMAIL, make<LoginEmailScreen>, "Signin/LoginEmailView", Back | SendData | LoginSuccess,
         {{"next", Id::DISCOVER}, {"showCheckout", Id::CHECKOUT}, {"recover", Id::RECOVER}}, ""},
        {Id::RECOVER, make<RecoverPasswordScreen>, "Signin/RecoverPasswordView", Back, {}, ""},
        {Id::SIGN_UP_ONE, make<SignUpStepOne>, "Signin/SignUpStepOneView", Back | SendData | LoginSuccess,
         {{"next", Id::SIGN_UP_TWO}}, ""},
        {Id::SIGN_UP_TWO, make<SignUpStepTwo>, "Signin/SignUpStepTwoView", Back, {{"next", Id::DISCOVER}}, ""},

        // Cities and Local Friends
        {Id::DISCOVER, make<DiscoverScreen>, "Discovery/DiscoverView", Back | SendData,
         {{"showSearch", Id::CITIES_SEARCH}, {"trips", Id::CITY}, {"showCity", Id::CITY}}},
        {Id::CITIES_SEARCH, make<CitiesSearchScreen>, "Discovery/CitiesSearchView", Back | SendData,
         {{"city", Id::CITY}, {"become_friend", Id::BECOME_FRIEND}}},
        {Id::CITY, make<CityScreen>, "Discovery/CityView", Back | SendData,
         {{"showFriend", Id::FRIEND}, {"showFilters", Id::FILTERS}, {"bookAny", Id::CHECKOUT}, {"showLogin", Id::LOGIN},
          {"tt", Id::TIPSTRAPS_DATA}, {"trips", Id::UPCOMING}}},
        {Id::FILTERS, make<FilterScreen>, "Discovery/FilterView", Back, {{"showCity", Id::CITY}}},
        {Id::FRIEND, make<FriendProfileScreen>, "Discovery/FriendProfileView", Back | SendData,
         {{"showCheckout", Id::CHECKOUT}, {"messageFriend", Id::MESSAGES}, {"showFriendReviews", Id::REVIEW},
          {"showLogin", Id::LOGIN}, {"tt", Id::TIPTRAP}, {"showAboutFriend", Id::ABOUT}}},
        {Id::REVIEW, make<ReviewScreen>, "Discovery/ReviewView", Back,
         {{"rateSu", Id::RATESU}, {"showSearch", Id::CITIES_SEARCH}}},
        {Id::RATESU, make<RateComplete>, "Discovery/RateCompleteView", Back, {{"showFriend", Id::FRIEND}}},

        // Booking and paying
        {Id::CHECKOUT, make<CheckoutScreen>, "Booking/CheckoutView", Back | SendData, {{"checkout", Id::PAYMENT}}},
        {Id::PAYMENT, make<PaymentScreen>, "Booking/PaymentView", Back | SendData | LoginSuccess,
         {{"next", Id::CONFIRMATION}, {"paypal", Id::PAYPAL}}},
        {Id::PAYPAL, make<PayPalScreen>, "Booking/PayPalView", Back | SendData | LoginSuccess,
         {{"next", Id::CONFIRMATION}, {"gotoProfile", Id::MY_PROFILE}}},
        {Id::CONFIRMATION, make<ConfirmationScreen>, "Booking/ConfirmationView", 0,
         {{"next", Id::DISCOVER}, {"upcomingVisitors", Id::UPCOMING}}},

        // Trips and bookings
        {Id::UPCOMING, make<TripsScreen>, "Booking/TripsView", Back | SendData,
         {{"messageFriend", Id::MESSAGES}, {"payment", Id::PAYMENT}, {"selectFriend", Id::CITY}, {"UPCOMING", Id::UPCOMING},
          {"selectCity", Id::DISCOVER}, {"SELECT_CITY", Id::DISCOVER}, {"showCheckout", Id::CHECKOUT}}},
        {Id::BOOKINGSLIST, make<BookingsList>, "Booking/BookingsListView", Back | SendData,
         {{"messageFriend", Id::MESSAGES}, {"SELECT_CITY", Id::DISCOVER}}},
        {Id::HISTORY, make<HistoryScreen>, "Booking/HistoryView", Back},

        // Messages
        {Id::NOTIFICATIONS, make<MessagesBoardScreen>, "Messaging/MessagesBoardView", Back | SendData,
         {{"messageFriend", Id::MESSAGES}, {"discoverScreen", Id::DISCOVER}}},
        {Id::MESSAGES, make<MessagesScreen>, "Messaging/MessagesView", Back | SendData, {{"showCheckout", Id::CHECKOUT}}},

        // The user's profile
        {Id::MY_PROFILE, make<MyProfileScreen>, "Profile/MyProfileView", Back | SendData,
         {{"showPaymentData", Id::PAYMENT}, {"goLogin", Id::LOGIN}, {"tt", Id::EDITTRIPTRAP},
          {"createTip", Id::CREATETRIPTRAP}, {"showAbout", Id::ABOUT}}},

        // Enrolment and the smaller pages
        {Id::BECOME_FRIEND, make<BecomeFriendScreen>, "Profile/BecomeFriendView", Back | SendData | LoginSuccess,
         {{"next", Id::PAYMENT}, {"friend", Id::MYFRIENDPROFILE}, {"citiessearch", Id::CITIES_SEARCH}}},
        {Id::ABOUTUS, make<AboutScreen>, "Profile/AboutView", Back},
        {Id::CONTACTUS, make<ContactUsScreen>, "Profile/ContactUsView", Back, {{"become", Id::BECOME_FRIEND}}},
        {Id::SITESWELIKE, make<SitesWeLikeScreen>, "Profile/SitesWeLikeView", Back},
        {Id::ABOUT, make<AboutMeScreen>, "Profile/AboutMeView", Back},
        {Id::MYFRIENDPROFILE, make<MyFriendProfile>, "Profile/MyFriendProfileView", Back},

        // Tips and traps
        {Id::TIPSTRAPS, make<MapAutoScreen>, "Tips/TipsTrapsView", Back | SendData,
         {{"create", Id::CREATETRIPTRAP}, {"view", Id::TIPTRAP}}},
        {Id::TIPSTRAPS_DATA, make<MapDataScreen>, "Tips/TipsTrapsView", Back | SendData,
         {{"create", Id::CREATETRIPTRAP}, {"view", Id::TIPTRAP}}},
        {Id::TIPTRAP, make<TipTrapScreen>, "Tips/TipTrapView", Back | SendData,
         {{"goFriend", Id::FRIEND}, {"goProfile", Id::MY_PROFILE}}},
        {Id::CREATETRIPTRAP, make<NewTipsTrapsScreen>, "Tips/TipFormView", Back},
        {Id::EDITTRIPTRAP, make<EditTipsTrapsScreen>, "Tips/TipFormView", Back},
    };
    // clang-format on
    return entries;
}

// Null when no row has the id, which includes an empty one, so the result must be checked before
// use. Otherwise it points into the table itself and must not be deleted.
const ScreenEntry* findScreen(const QString& id)
{
    // Goes through the rows in table order, comparing only their `id` members. The first match
    // wins, so a second row with the same id would never be found. "myFriendProfile" finds its
    // row, "myfriendprofile" doesn't.
    const auto entry = std::ranges::find(screenRegistry(), id, &ScreenEntry::id);
    return entry == screenRegistry().end() ? nullptr : &*entry;
}

// Tells only whether the screen is one of the guarded ones, not whether somebody is signed in;
// that remains for the caller to check. An unknown id gives false, just like a screen that is open
// to all.
bool needsSignIn(const QString& id)
{
    // A new screen counts as open until its id is added here; its handler flags in the table have
    // no influence. For example, "review" gives true, while "ratesu", where the review screen's
    // `rateSu` leads, gives false.
    static const QStringList guarded = {Id::NOTIFICATIONS, Id::MESSAGES,   Id::HISTORY, Id::BECOME_FRIEND,
                                        Id::REVIEW,        Id::MY_PROFILE, Id::UPCOMING};
    return guarded.contains(id);
}
