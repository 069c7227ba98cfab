/*
 * Finds the handler for a request by method and path and turns refusals into JSON errors. route()
 * runs dispatch() inside a transaction, and dispatch() walks the table from the top until match()
 * accepts an entry. The placeholder values from match() and the user from authenticate() go into
 * the Call that the handler receives. A Refusal thrown on the way ends the request, and route()
 * makes the answer from its status and message.
 */
#include "sandbox/routes/Routes.h"

#include "sandbox/routes/Handlers.h"

#include <QUrl>

namespace sandbox {

namespace {

// SignedIn demands a valid token. Anyone also serves a request without one, and the handler then
// gets an empty user.
enum Access { Anyone, SignedIn };

struct Route
{
    const char* method;
    /// Under the API unless it begins with "/". A segment "#" stands for a number, "*" for anything.
    const char* pattern;
    Access access;
    Response (*handler)(Call&);
};

// The first entry that fits wins, so a pattern with "*" must not stand above a more exact one that
// it would also match. Handlers read their arguments by position, so a placeholder added or
// removed here shifts the indexes they use.
constexpr Route ROUTES[] = {
    {"POST", "sessions/create", Anyone, signIn},
    {"POST", "facebook_sessions", Anyone, signInSocially},
    {"POST", "registrations/create", Anyone, registerUser},
    {"GET", "users/#", Anyone, showUser},
    {"PUT", "users/#", SignedIn, updateUser},

    {"GET", "friends", Anyone, listFriends},
    {"GET", "friends/#", Anyone, showFriend},
    {"POST", "friends", SignedIn, createFriend},
    {"PUT", "friends/#", SignedIn, updateFriend},
    {"POST", "reviews", SignedIn, createReview},

    {"POST", "friends/#/bookings", SignedIn, createBooking},
    {"GET", "friends/#/bookings", SignedIn, listBookings},
    {"GET", "users/#/bookings", SignedIn, listTrips},
    {"GET", "#/payments/#/complete", SignedIn, acceptCardBooking},
    {"GET", "/en/bookings/#/paypal_payments/#/complete", SignedIn, acceptPayPalBooking},
    {"GET", "#/cancel", SignedIn, declineBooking},
    {"DELETE", "trips/#", SignedIn, deleteTrip},
    {"POST", "payments", SignedIn, payBookingByCard},
    {"POST", "friends/#/payments", SignedIn, payFeeByCard},

    {"GET", "conversations", SignedIn, listConversations},
    {"GET", "messages", SignedIn, listMessages},
    {"POST", "messages", SignedIn, createMessage},

    {"GET", "cities/#/tips", Anyone, listCityTips},
    {"GET", "friends/#/tips", Anyone, listFriendTips},
    {"POST", "friends/#/tips", SignedIn, createTip},
    {"POST", "tips/#/update", SignedIn, updateTip},

    {"GET", "/en/terms", Anyone, termsPage},
    {"POST", "/en/users/password", Anyone, passwordPage},
    {"GET", "/en/bookings/#/paypal_payments/pay", Anyone, bookingPayPalPage},
    {"GET", "/en/bookings/#/paypal_payments/#", Anyone, payPalReturnPage},
    {"GET", "/en/bookings/#/payments", Anyone, payPalCancelPage},
    {"GET", "/en/friends/*/paypal_payments/pay", Anyone, feePayPalPage},
    {"GET", "/en/friends/*/paypal_payments/done", Anyone, payPalReturnPage},
    // The app takes any step towards ".../paypal_payments/" for success, so these lie elsewhere.
    {"POST", "/paypal/bookings/#", Anyone, payBookingByPayPal},
    {"POST", "/paypal/friends/*", Anyone, payFeeByPayPal},
    {"GET", "/paypal/cancelled", Anyone, payPalCancelPage},

    {"POST", "/upload/api", Anyone, upload},
    {"GET", "/store/*/*", Anyone, storedPicture},
    {"GET", "/cities/*", Anyone, cityPicture},
    {"GET", "/uploads/city/image/#/*", Anyone, cityPicture},
    {"GET", "/assets/*", Anyone, defaultAvatar},
    {"GET", "/*/tiles/1.0.0/osm/#/#/*", Anyone, mapTile},

    {"GET", "/maps/api/geocode/json", Anyone, geocode},
    {"POST", "/social/authenticate", Anyone, socialAuthenticate},
    {"GET", "/push/notifications", Anyone, pushNotifications},
};

/// The decoded segments that stand for the pattern's placeholders, when the path fits.
std::optional<QStringList> match(const Route& route, const QStringList& segments)
{
    // "users/#" becomes "/api/v1/users/#", which splits into "", "api", "v1", "users" and "#". The
    // path "/api/v1/users/7" splits alike and yields the one argument "7".
    const QStringList pattern = (QString(*route.pattern == '/' ? "" : API_PATH) + route.pattern).split('/');
    // A trailing slash adds an empty segment, so such a path does not fit.
    if (pattern.size() != segments.size())
        return std::nullopt;
    QStringList arguments;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        bool isNumber = false;
        // The conversion is tried on every segment, but its outcome counts only for "#". A
        // negative or overflowing number fails it, so "-1" does not fit.
        std::ignore = segments[i].toUInt(&isNumber);
        // Decoding comes after the split, so an encoded slash does not change the number of
        // segments. Fixed segments are compared as they were sent.
        if (pattern[i] == u"*" || (pattern[i] == u"#" && isNumber))
            arguments << QUrl::fromPercentEncoding(segments[i].toUtf8());
        else if (pattern[i] != segments[i])
            return std::nullopt;
    }
    return arguments;
}

/// Nobody for a visitor. A wrong token is refused even where a visitor would be served.
Row authenticate(Backend& backend, const Request& request, Access access)
{
    const QByteArray token = request.header("Auth-Token");
    if (token.isEmpty() && access == Anyone)
        return {};
    Row user = backend.credentials.userByToken(request.header("Auth-Email"), token);
    require(bool(user), "You need to sign in.", status::UNAUTHORIZED);
    return user;
}

Response dispatch(Backend& backend, const Request& request)
{
    const QStringList segments = request.path.split('/');
    for (const Route& route : ROUTES) {
        // A known path with the wrong method thus ends as "Not found", like an unknown one.
        if (request.method != route.method)
            continue;
        // An empty list is still a fit, as for "friends", because the test is whether there is a
        // list at all.
        if (const auto arguments = match(route, segments)) {
            // The user is looked up only once a route fits, so an unknown path gives 404 whatever
            // the token.
            Call call{backend,        backend.db, request,
                      request.json(), *arguments, authenticate(backend, request, route.access)};
            return route.handler(call);
        }
    }
    throw Refusal{status::NOT_FOUND, "Not found."};
}

} // namespace

Response route(Backend& backend, const Request& request)
{
    Response response;
    try {
        // The catch stands outside the transaction, so that a refusal passes through it as an
        // exception. Caught inside, a refused request would look like a successful one. Exceptions
        // other than Refusal go on to the caller.
        backend.db.transaction([&] { response = dispatch(backend, request); });
    } catch (const Refusal& refusal) {
        response = jsonResponse(QJsonObject{{"error", refusal.message}}, refusal.status);
    }
    return response;
}

} // namespace sandbox
