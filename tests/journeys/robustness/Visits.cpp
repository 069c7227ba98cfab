/*
 * Builds the table of visits that the robustness tests pay to the screens, and one sample of every
 * kind of screen data. The data functions ask the demo backend directly instead of going through
 * the app. The step functions only make closures: these capture their arguments and act on the rig
 * they are handed when run. So the table holds no rig, and one table serves them all.
 */
#include "journeys/robustness/Visits.h"

#include "model/RememberedSignIn.h"
#include "model/city/CityCatalogue.h"
#include "support/Paying.h"

namespace {

// Puts the id in place of the path's "%1", so "friends/%1" with 7 asks for "friends/7", and
// returns the reply's JSON whole. Callers unwrap it themselves: a friend lies under "friend", tips
// come as a list.
Json demoRecord(Rig& rig, const QString& path, int id)
{
    return rig.backend.call("", "GET", path.arg(id)).json;
}

// The home city must be in the catalogue, as the search result is dereferenced without a check.
ScreenData homeCity(Rig& /*rig*/)
{
    // Held in a local so that the iterator stays good until the city has been copied out.
    const QList<CityVO> cities = CityCatalogue::cities();
    return *std::ranges::find(cities, demo::HOME_CITY_SLUG, &CityVO::id);
}

// The friend with whom the conversation is held, too: conversation() takes the record out of this
// result, so it has to stay a FriendData.
ScreenData localFriend(Rig& rig)
{
    return FriendData{demoRecord(rig, "friends/%1", demo::FRIEND.friendId)["friend"]};
}

/// Whom the demo traveller has never written to.
ScreenData stranger(Rig& rig)
{
    return FriendData{demoRecord(rig, "friends/%1", demo::NEWCOMER.friendId)["friend"]};
}

ScreenData conversation(Rig& rig)
{
    // The chat's ids are strings, while the demo accounts hold numbers.
    ChatVO chat(QString::number(demo::TRAVELLER.userId), QString::number(demo::FRIEND.friendId));
    chat.friend_ = std::get<FriendData>(localFriend(rig)).record;
    return chat;
}

// Takes the first tip of the list, so the demo friend needs at least one.
ScreenData friendsTip(Rig& rig)
{
    return TipTrapVO(demoRecord(rig, "friends/%1/tips", demo::FRIEND.friendId).at(0));
}

ScreenData unpaidTrip(Rig& rig)
{
    return paying::unpaidTrip(rig.backend);
}

// Needs no rig, but takes one to fit the signature of `Visit::data`.
ScreenData registrationFee(Rig& /*rig*/)
{
    return RegistrationFee();
}

// Called for its effect: it stores the sign-in that the AutomaticSignIn visit finds, and hands
// over an empty ScreenData.
ScreenData rememberedSignIn(Rig& /*rig*/)
{
    RememberedSignIn::remember(true, demo::TRAVELLER.email, demo::PASSWORD);
    return {};
}

// The target is copied into the step and looked up only when the step runs, on the screen that
// shows by then.
Step tap(const Target& target)
{
    return [target](Rig& rig) { rig.app.tap(target); };
}

/// As an impatient user sends a form.
Step tapTwice(const Target& target)
{
    // The point is found once, before both taps, so the second lands on the same spot even if the
    // first has changed what lies there.
    return [target](Rig& rig) { rig.app.doubleTapAt(rig.app.pointOn(target)); };
}

// The role tells the tab from other controls with the same label.
Step tab(const char* label)
{
    return tap(Target(label).withRole(QAccessible::PageTab));
}

// Keeps the bare pointer to the input's name, which must outlive the step, as a string literal
// does. The text is copied.
Step type(const char* input, const QString& text)
{
    return [input, text](Rig& rig) { rig.app.type(input, text); };
}

Step wait(std::chrono::milliseconds duration)
{
    return [duration](Rig& rig) { rig.app.advance(duration); };
}

// Goes straight to the screen, with no control tapped on the way.
Step open(const QString& screen)
{
    return [screen](Rig& rig) { rig.app.open(screen); };
}

} // namespace

// The table is built on the first call and shared from then on. A row that stops early expects no
// requests and has no steps. For example, "Review" opens REVIEW as the traveller with the local
// friend's data, taps the fourth star, double-taps "RATE ME" and must send at least one request.
const QList<Visit>& visits()
{
    using namespace demo;
    using Id = ScreenIds;
    const Account* const VISITOR = nullptr;
    // A pointer to a member function fits a Step, since std::function calls it on the rig it is
    // given.
    const Step pickPhoto = &Rig::pickPhoto;
    const Step fromLibrary = tap("Select From Camera Roll");
    // The 0 is the index of the date box, as in the walker's planForm().
    const Step pickDate = [](Rig& rig) { paying::pickDate(rig.app, 0, 1); };
    // Shared by the booking and the fee. The double tap at the end gives the app the chance to pay
    // twice, which the watchdog reports.
    const QList<Step> payByCard{type("Card holder name*", "T"), type("Card number*", paying::GOOD_CARD),
                                type("Expiration date (MM/YY)*", "12/39"),
                                type("Security code*", SECURITY_CODE), tapTwice("PAY")};

    // clang-format off
    static const QList<Visit> table = {
        {"SocialSignIn", VISITOR, Id::LOGIN, {}, 4, {wait(2s), tapTwice("Sign in with Facebook")}},
        {"AutomaticSignIn", VISITOR, Id::LOADINGSOLK, rememberedSignIn, 4},
        // The last steps show what a damaged sign-in has left in the session.
        {"EmailSignIn", VISITOR, Id::LOGINEMAIL, {}, 5,
         {type("Email", FRIEND.email), type("Password", PASSWORD), tap("Remember me"), tapTwice("SIGN IN"),
          open(Id::MYFRIENDPROFILE), open(Id::MY_PROFILE)}},
        {"Recovery", VISITOR, Id::RECOVER, {}, 1, {type("Email", FRIEND.email), tapTwice("SEND RESET PASSWORD EMAIL")}},
        {"SignUp", VISITOR, Id::SIGN_UP_ONE, {}, 5,
         {type("First name", "Z"), type("Last name", "C"), type("Email address", "z@example.com"),
          type("Password", PASSWORD), tapTwice("SIGN ME UP!")}},
        {"SignUpPhoto", &SOCIAL, Id::SIGN_UP_TWO, {}, 2,
         {tap("Select from Gallery"), pickPhoto, tapTwice("SIGN UP!"), wait(1s)}},

        {"PushedMessage", &TRAVELLER, Id::DISCOVER, {}, 3, {&Rig::pushMessage}},
        {"CitySearch", VISITOR, Id::CITIES_SEARCH, {}, 1, {tapTwice("Or use current location")}},
        {"City", &TRAVELLER, Id::CITY, homeCity, 2, {wait(1s), tap("BOOK FIRST AVAILABLE FRIEND")}},
        {"Filters", VISITOR, Id::FILTERS, {}, 0, {tap("APPLY FILTERS")}},
        {"LocalFriend", VISITOR, Id::FRIEND, localFriend, 1, {tab("REVIEWS"), tab("TIPS AND TRAPS")}},
        {"FirstMessage", &TRAVELLER, Id::FRIEND, stranger, 3, {tapTwice("Message")}},
        {"Review", &TRAVELLER, Id::REVIEW, localFriend, 1, {tap("Star 4"), tapTwice("RATE ME")}},
        {"ReviewDone", &TRAVELLER, Id::RATESU, localFriend},

        {"Checkout", &TRAVELLER, Id::CHECKOUT, localFriend, 1, {pickDate, tap("I agree"), tapTwice("CHECK OUT")}},
        {"BookingByCard", &TRAVELLER, Id::PAYMENT, unpaidTrip, 1, payByCard},
        {"FeeByCard", &PENDING, Id::PAYMENT, registrationFee, 1, payByCard},
        {"BookingByPayPal", &TRAVELLER, Id::PAYPAL, unpaidTrip, 0, {&Rig::payOnPayPalPage}},
        {"FeeByPayPal", &PENDING, Id::PAYPAL, registrationFee, 1, {&Rig::payOnPayPalPage}},
        {"Confirmation", &TRAVELLER, Id::CONFIRMATION, registrationFee, 0, {tapTwice("CONTINUE")}},

        {"Trips", &TRAVELLER, Id::UPCOMING, {}, 2, {tapTwice("PAY")}},
        {"Accepting", &FRIEND, Id::BOOKINGSLIST, {}, 3, {tapTwice("ACCEPT"), tapTwice("DECLINE")}},
        {"History", &TRAVELLER, Id::HISTORY},

        {"MessageBoard", &FRIEND, Id::NOTIFICATIONS, {}, 3},
        {"Conversation", &TRAVELLER, Id::MESSAGES, conversation, 4,
         {type("Send a Message", "Hi"), tapTwice("SEND"), wait(5s)}},

        {"TravellersProfile", &TRAVELLER, Id::MY_PROFILE, {}, 1,
         {tap("EDIT"), type("EMAIL", "t@example.com"), tapTwice("SAVE")}},
        {"LocalFriendsProfile", &FRIEND, Id::MY_PROFILE, {}, 3,
         {tab("TIPS/TRAPS"), tab("PROFILE"), tap("EDIT"), type("FIRST NAME", "M"), tapTwice("SAVE")}},
        {"ProfilePhoto", &TRAVELLER, Id::MY_PROFILE, {}, 2, {tap("Change photo"), fromLibrary, pickPhoto}},
        {"Application", &TRAVELLER, Id::BECOME_FRIEND, {}, 1,
         {tap("City"), tap("Amsterdam"), type("My full day fee*", "60"), tap("I agree"), tapTwice("Pay Fee to go Online")}},
        {"AboutMe", &TRAVELLER, Id::ABOUT, {}, 2, {tap("Upload Photo"), pickPhoto}},
        {"AboutUs", VISITOR, Id::ABOUTUS},
        {"ContactUs", VISITOR, Id::CONTACTUS},
        {"SitesWeLike", VISITOR, Id::SITESWELIKE},
        {"MyFriendProfile", &FRIEND, Id::MYFRIENDPROFILE},

        {"TipsNearby", &FRIEND, Id::TIPSTRAPS, {}, 3},
        {"TipsOfACity", VISITOR, Id::TIPSTRAPS_DATA, homeCity, 1},
        {"Tip", &TRAVELLER, Id::TIPTRAP, friendsTip, 1, {tap(FRIEND.name)}},
        {"NewTip", &FRIEND, Id::CREATETRIPTRAP, {}, 3, {tap("Take a picture"), fromLibrary, pickPhoto, tapTwice("SAVE")}},
        {"EditedTip", &FRIEND, Id::EDITTRIPTRAP, friendsTip, 1, {tapTwice("SAVE")}},
    };
    // clang-format on
    return table;
}

// The order of the list is part of the contract: a new alternative of `ScreenData` needs its entry
// at the same place here.
QList<ScreenData> filledScreenData(Rig& rig)
{
    // One trip serves both the booking and the checkout data, so the two entries tell of the same
    // booking.
    const BookingVO trip = paying::unpaidTrip(rig.backend);
    return {{},
            homeCity(rig),
            localFriend(rig),
            conversation(rig),
            friendsTip(rig),
            trip,
            SignUpData{demoRecord(rig, "users/%1", demo::TRAVELLER.userId)},
            RegistrationFee(),
            CheckoutPayData{trip.frienditem, trip.raw, trip.feePayPal},
            PaymentConfirmation{true}};
}
