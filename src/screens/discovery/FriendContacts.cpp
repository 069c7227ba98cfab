/*
 * Decides what a traveller sees of a Local Friend's contacts by the state of their bookings.
 * setFriend() comes first: it boils the bookings down to two flags, paid and unfinished, which the
 * other methods read along with the record. With neither flag no contact is listed, with only the
 * unfinished one the buttons answer with a note, and with the paid one they lead to the contact.
 */
#include "screens/discovery/FriendContacts.h"

#include "corbel/mobile/NativeDialogs.h"
#include "kit/ShownText.h"
#include "model/UserProfile.h"
#include "model/trips/BookingVO.h"
#include "platform/Platform.h"

namespace {

const QString NOT_YET = "Available when booking is confirmed";
// Has to stay above NETWORKS, which copies it: within one file, such constants are initialized
// from top to bottom.
const QString SKYPE = "Skype";

struct SocialNetwork
{
    QString name;
    QString icon;
    /// The member of the Local Friend's record.
    QString key;
    // When set, any value but null earns a button: an empty "facebook_link" still lists Facebook,
    // while an empty "skype" leaves Skype out.
    bool showsWhenEmpty = false;
};

// The order here is the order in which networks() lists the names.
const QList<SocialNetwork> NETWORKS = {
    {"Instagram", "icon-instagram", "instagram_link"},
    {SKYPE, "icon-skype", "skype"},
    {"Facebook", "logo-facebook", "facebook_link", true},
    {"LinkedIn", "logo-linkedin", "linkedin_link"},
};

// An unknown name gives a network whose texts are all empty, so callers need no check of their
// own.
SocialNetwork named(const QString& name)
{
    const auto network = std::ranges::find(NETWORKS, name, &SocialNetwork::name);
    return network == NETWORKS.end() ? SocialNetwork() : *network;
}

bool hasBooking(const QString& friendId, const QString& state)
{
    const UserProfile& user = UserProfile::user();
    // An empty id is turned away because it would match a booking whose friend's id is empty as
    // well.
    if (!user.isSignedIn() || friendId.isEmpty())
        return false;
    return std::ranges::any_of(user.bookingsConection, [&](const Json& booking) {
        return booking["friend"]["id"].text() == friendId && booking["state"].text() == state;
    });
}

} // namespace

void FriendContacts::setFriend(const Json& record)
{
    _friend = record;
    _isConnection = hasBooking(record["id"].text(), BookingState::PAID);
    _isConnectionUnPaid = hasBooking(record["id"].text(), BookingState::UNFINISHED);
    emit changed();
}

QString FriendContacts::phone() const
{
    // Both flags can hold at once, with one booking paid and another unfinished. The paid one is
    // asked first and wins.
    if (_isConnection)
        return ShownText::ofName(_friend["phone"].text());
    return _isConnectionUnPaid ? NOT_YET : QString();
}

QStringList FriendContacts::networks() const
{
    if (!_isConnection && !_isConnectionUnPaid)
        return {};
    QStringList names;
    for (const SocialNetwork& network : NETWORKS) {
        const Json address = _friend[network.key];
        if (network.showsWhenEmpty ? !address.isNull() : !address.text().isEmpty())
            names << network.name;
    }
    return names;
}

QString FriendContacts::iconOf(const QString& network) const
{
    return named(network).icon;
}

void FriendContacts::open(const QString& network) const
{
    const QString address = _friend[named(network).key].text();
    if (!_isConnection)
        NativeDialogs::getIntance().showAlert(NOT_YET);
    else if (network == SKYPE)
        NativeDialogs::getIntance().showAlert("User Skype: " + address);
    else
        Platform::device().openAddress(address);
}
