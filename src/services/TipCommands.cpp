/*
 * Reads the tips of a city or of a Local Friend, and sends a `TipDraft` to create or change one.
 * `membersOf` adds the members that both kinds of body share, while `creationOf` and `updateOf`
 * supply the rest. A creation nests the shared members under `tip`; an update has them at the top
 * level.
 */
#include "services/TipCommands.h"

#include "languages/Messages.h"
#include "model/UserProfile.h"

namespace {

QJsonObject membersOf(const TipDraft& tip, QJsonObject others)
{
    others.insert("name", tip.name);
    // The category goes out as text, 3 as "3", while the coordinates stay numbers.
    others.insert("tip_category_id", QString::number(tip.category));
    others.insert("description", tip.description);
    others.insert("latitude", tip.latitude);
    others.insert("longitude", tip.longitude);
    others.insert("address", tip.address);
    return others;
}

QJsonObject creationOf(const TipDraft& tip)
{
    const UserProfile& user = UserProfile::user();
    // Without a photo the member is still sent, as a JSON null rather than an empty text, both
    // beside `tip` and inside it.
    const QJsonValue image = tip.image.isEmpty() ? QJsonValue() : tip.image;
    return {{"friend_id", user.friend_id},
            {"image", image},
            {"tip", membersOf(tip, {{"city_id", user.city.id},
                                    {"image", image},
                                    {"phone", ""},
                                    {"transport", "walk"},
                                    {"site", ""},
                                    {"price", 0},
                                    {"hours", ""}})}};
}

QJsonObject updateOf(int id, const TipDraft& tip)
{
    QJsonObject body = membersOf(tip, {{"id", id}});
    // In an update `tip` carries nothing but the new photo's address. Without a new photo it is
    // left out, so the body says nothing about the picture.
    if (!tip.image.isEmpty())
        body.insert("tip", QJsonObject{{"remote_image_url", tip.image}});
    return body;
}

} // namespace

GetTipsTrapsByCity::GetTipsTrapsByCity(const QString& city_id)
    : SOLKCommand(
          {.method = "GET", .url = api("cities/{}/tips", {city_id}), .payload = {{"city_id", city_id}}})
{}

GetTipsTrapsFriendCommand::GetTipsTrapsFriendCommand(const QString& id)
    : SOLKCommand({.method = "GET", .url = api("friends/{}/tips", {id}), .payload = {{"friend_id", id}}})
{}

// The friend id is read from the profile on construction and must not be empty, since it is part
// of the address as well as of the body.
PostTipsAndTraps::PostTipsAndTraps(const TipDraft& tip)
    : SOLKCommand({.url = api("friends/{}/tips", {UserProfile::user().friend_id}),
                   .payload = creationOf(tip),
                   .headers = Headers::Empty,
                   .spinner = ""})
{}

UpdateTipsAndTraps::UpdateTipsAndTraps(int id, const TipDraft& tip)
    : SOLKCommand({.url = api("tips/{}/update", {QString::number(id)}),
                   .payload = updateOf(id, tip),
                   .headers = Headers::Empty,
                   .spinner = Messages::UpdatingTipAndTrap,
                   .successToast = Messages::UpdateSuccessful})
{}
