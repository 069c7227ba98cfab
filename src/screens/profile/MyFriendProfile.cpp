/*
 * Copies the signed-in user's data into caption and value maps when the screen is initialized. The
 * lists are a snapshot: their properties are CONSTANT, so a later change to the user doesn't reach
 * them.
 */
#include "screens/profile/MyFriendProfile.h"

#include "kit/ShownText.h"
#include "model/UserProfile.h"

namespace {

const QString NOT_PROVIDED = "Not provided";

QVariant row(const QString& caption, const QString& value)
{
    return QVariantMap{{"caption", caption}, {"value", ShownText::of(value)}};
}

/// A row of one line.
QVariant line(const QString& caption, const QString& value)
{
    return QVariantMap{{"caption", caption}, {"value", ShownText::ofName(value)}};
}

} // namespace

void MyFriendProfile::initialize()
{
    BaseScreen::initialize();
    setTitle("MY FRIEND PROFILE");

    const UserProfile& user = UserProfile::user();
    _pictureUrl = user.friend_image_url;
    // These values go through ShownText::ofName by way of line, whereas the details below go
    // through ShownText::of by way of row.
    _identity = {line("Name", user.first_name + ' ' + user.last_name), line("Email", user.email),
                 line("City", user.city.name)};
    // The fee is joined as text, without parsing: "80" gives "From: US$80".
    _details = {row("Daily cost", "From: US$" + user.friend_fee),
                row("Interests", user.friend_interests),
                row("Languages", user.friend_languages),
                row("Phone", user.phone),
                row("Skype", NOT_PROVIDED),
                row("Facebook", NOT_PROVIDED),
                row("Linkedin", NOT_PROVIDED)};
}
