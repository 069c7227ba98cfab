// The ids under which the shell registers its screens. `Main` inherits them.
#pragma once

#include <QString>

// Gives each screen one text id, which the registry uses both as the key of a row and as the place
// that another screen's events lead to. `findScreen` compares the texts exactly, case included,
// and takes the first match, so no two of them may be equal.
struct ScreenIds
{
    static inline const QString LOGIN = "login";
    static inline const QString LOGINEMAIL = "loginemail";
    static inline const QString TIPSTRAPS = "tipstraps";
    static inline const QString RECOVER = "recover";
    // Shares its view with `TIPSTRAPS` but has `MapDataScreen` behind it; the city screen's `tt`
    // leads here.
    static inline const QString TIPSTRAPS_DATA = "tipstrapsData";
    static inline const QString CREATETRIPTRAP = "createtriptrap";
    static inline const QString EDITTRIPTRAP = "edittriptrap";
    static inline const QString TIPTRAP = "tiptrap";
    static inline const QString DISCOVER = "discover";
    static inline const QString CITY = "city";
    static inline const QString MY_PROFILE = "myprofile";
    static inline const QString CITIES_SEARCH = "citiessearch";
    static inline const QString SIGN_UP_ONE = "signupone";
    static inline const QString SIGN_UP_TWO = "signuptwo";
    static inline const QString CHECKOUT = "checkout";
    static inline const QString PAYMENT = "payment";
    static inline const QString PAYPAL = "paypal";
    static inline const QString CONFIRMATION = "confirmation";
    // The page that both a Local Friend's profile and the user's own profile open, not to be
    // confused with `ABOUTUS`.
    static inline const QString ABOUT = "aboutme";
    static inline const QString CONTACTUS = "contactus";
    static inline const QString SITESWELIKE = "siteswelike";
    static inline const QString FILTERS = "filter";
    static inline const QString REVIEW = "review";
    static inline const QString RATESU = "ratesu";
    static inline const QString HISTORY = "history";
    static inline const QString FRIEND = "friend";
    static inline const QString BECOME_FRIEND = "becomeFriend";
    static inline const QString MESSAGES = "messages";
    static inline const QString MYFRIENDPROFILE = "myFriendProfile";
    static inline const QString UPCOMING = "upcomingVisitors";
    // Stands for `MessagesBoardScreen`, whose `messageFriend` leads on to `MESSAGES`.
    static inline const QString NOTIFICATIONS = "notifications";
    static inline const QString ABOUTUS = "aboutus";
    static inline const QString BOOKINGSLIST = "bookingsList";
    static inline const QString LOADINGSOLK = "loadingsolk";
};
