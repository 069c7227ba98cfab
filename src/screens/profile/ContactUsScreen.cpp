/*
 * Builds the contact rows once, in initialize, from the platform's settings, pairing a row's texts
 * with an optional action. A row's triggered signal runs its action: either an address is opened
 * on the device, or the user's role is checked, which ends in an alert or in a "become" event.
 */
#include "screens/profile/ContactUsScreen.h"

#include "corbel/mobile/NativeDialogs.h"
#include "model/UserProfile.h"
#include "platform/Platform.h"

namespace {

struct Contact
{
    QString icon;
    QString title;
    QString description;
    // Left empty for a row that only shows its text.
    std::function<void()> action;
};

std::function<void()> opening(const QString& address)
{
    // The address is captured by value, because the closure outlives the temporary string that
    // initialize passes in.
    return [address] { Platform::device().openAddress(address); };
}

} // namespace

void ContactUsScreen::initialize()
{
    BaseScreen::initialize();
    setTitle("CONTACT US");

    const Settings& settings = Platform::settings();
    const auto mail = opening("mailto:" + settings.contactEmail);
    const Contact contacts[] = {
        {"icon-press", "Press", settings.contactEmail, mail},
        {"icon-traveler", "Traveler", settings.contactEmail, mail},
        {"icon-friend", "Local Friends", settings.contactEmail, mail},
        {"icon-local", "Local Friend candidate", "Be a Local Friend", [this] { becomeLocalFriend(); }},
        {"icon-skype", "Skype", settings.skypeName},
        {"logo-facebook", "Facebook", settings.facebook.text, opening(settings.facebook.url)},
        {"logo-twitter", "Twitter", settings.twitter.text, opening(settings.twitter.url)},
        {"icon-youtube", "Youtube", settings.youtube.text, opening(settings.youtube.url)},
        {"icon-instagram", "Instagram", settings.instagram.text, opening(settings.instagram.url)},
    };
    for (const Contact& contact : contacts) {
        auto* row = new ContactItemContainer(contact.icon, contact.title, contact.description);
        // The Skype row has no action. Calling an empty std::function throws, so such a row must
        // stay unconnected.
        if (contact.action)
            connect(row, &ContactItemContainer::triggered, this, contact.action);
        _rows.append(row);
    }
}

void ContactUsScreen::becomeLocalFriend()
{
    // The role is read at the click, so a change since the screen was built counts.
    if (UserProfile::user().isLocalFriend())
        NativeDialogs::getIntance().showAlert("Already a Local Friend");
    else
        dispatchEvent("become");
}
