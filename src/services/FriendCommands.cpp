/*
 * Builds the requests about Local Friends, reviews and cities, and keeps the session in step with
 * what was saved. Both commands that write the user's own friend record override `updateSession`:
 * `UpdateFriend` copies the values it sent, while `CreateFriendCommand` takes them from the reply.
 * The geocoding command takes its server from the settings, and its static methods read an address
 * or place names out of the reply.
 */
#include "services/FriendCommands.h"

#include "languages/Messages.h"
#include "model/Badges.h"
#include "model/UserProfile.h"
#include "platform/Network.h"
#include "platform/Platform.h"

namespace {

// An absent city and the text "null" both fall back on the user's present city. An empty text that
// is given is returned as it is, and is then neither sent nor stored. `bodyOf` and `updateSession`
// share this rule, so that the session follows what was sent.
QString cityIdOf(const FriendUpdate& update)
{
    return update.city_id && *update.city_id != u"null" ? *update.city_id : UserProfile::user().city.id;
}

QJsonObject bodyOf(const FriendUpdate& update)
{
    // The server may rely on the first two as they are: the e-mail under "name", and a fixed number.
    QJsonObject body{{"friend[name]", update.email},
                     {"user[phone]", "63868432"},
                     {"facebook_link", update.link_facebook},
                     {"instagram_link", update.link_instagram},
                     {"linkedin", update.link_linkedin}};
    // The three links above go out even when empty, so that a link can be removed; from here on an
    // empty value is left out. Some keys differ from the fields' names: `about_me` goes as
    // "about", `extra` as "things_to_offer" and `experience` as "tour_description".
    insertUnlessEmpty(body, "city_id", cityIdOf(update));
    insertUnlessEmpty(body, "name", update.first_name);
    insertUnlessEmpty(body, "phone", update.phone);
    insertUnlessEmpty(body, "skype", update.link_skype);
    insertUnlessEmpty(body, "occupation", update.occupation);
    insertUnlessEmpty(body, "video_url", update.video_url);
    insertUnlessEmpty(body, "about", update.about_me);
    insertUnlessEmpty(body, "hobbies", update.hobbies);
    insertUnlessEmpty(body, "things_to_offer", update.extra);
    insertUnlessEmpty(body, "tour_description", update.experience);
    insertUnlessEmpty(body, "friend[address]", update.address1);
    return body;
}

// The counterpart of `insertUnlessEmpty` in `bodyOf`: a value that was left out of the request
// must not wipe the one in the session.
void assignUnlessEmpty(QString& field, const QString& value)
{
    if (!value.isEmpty())
        field = value;
}

} // namespace

// `page` counts only with `moreUsers`: id 5 and page 2 then give "friends?city_id=5&page=2", and
// otherwise just "friends?city_id=5".
GetFriendsFilter::GetFriendsFilter(const QString& id, bool moreUsers, int page)
    : SOLKCommand({.method = "GET",
                   .url = moreUsers ? api("friends?city_id={}&page={}", {id, QString::number(page)})
                                    : api("friends?city_id={}", {id}),
                   .spinner = Messages::GetFriendByCity})
{}

GetFriendFilterID::GetFriendFilterID(const QString& id)
    : SOLKCommand({.method = "GET", .url = api("friends/{}", {id}), .payload = {{"id", id}}})
{}

// Remembers the update in `_sent`, since `updateSession` works from the values sent and not from
// the reply.
UpdateFriend::UpdateFriend(const FriendUpdate& update)
    : SOLKCommand({.method = "PUT",
                   .url = api("friends/{}", {UserProfile::user().friend_id}),
                   .payload = bodyOf(update),
                   .headers = Headers::Empty,
                   .spinner = Messages::UpdatingProfile,
                   .successToast = Messages::UpdateSuccessful}),
      _sent(update)
{}

void UpdateFriend::updateSession(const Json& /*reply*/)
{
    UserProfile& user = UserProfile::user();
    user.takeSavedEmail(_sent.email);
    // The links are assigned even when empty, because `bodyOf` sends them that way.
    user.facebook = _sent.link_facebook;
    user.instagram = _sent.link_instagram;
    user.linkedin = _sent.link_linkedin;
    assignUnlessEmpty(user.name, _sent.first_name);
    assignUnlessEmpty(user.phone, _sent.phone);
    assignUnlessEmpty(user.about_me, _sent.about_me);
    assignUnlessEmpty(user.city.id, cityIdOf(_sent));
    assignUnlessEmpty(user.skype, _sent.link_skype);
    assignUnlessEmpty(user.video_url, _sent.video_url);
    assignUnlessEmpty(user.occupation, _sent.occupation);
    assignUnlessEmpty(user.hobbies, _sent.hobbies);
    // The profile holds this one text under two names, so both have to change together.
    assignUnlessEmpty(user.tour_description, _sent.experience);
    assignUnlessEmpty(user.experience, _sent.experience);
    assignUnlessEmpty(user.extra, _sent.extra);
    // Comes last, when the profile already holds the new values.
    Badges::profileComplete();
}

// The discount code goes out twice, inside the friend's record and beside it, so a change to one
// place usually concerns the other.
CreateFriendCommand::CreateFriendCommand(const FriendApplication& data)
    : SOLKCommand({.url = api("friends"),
                   .payload = {{"friend", QJsonObject{{"city_id", data.city_id},
                                                      {"name", data.name},
                                                      {"slug", data.slug},
                                                      {"phone", data.phone},
                                                      {"fullday", data.fullday},
                                                      {"discount_code", data.discount_code}}},
                               {"friend_discount_code", data.discount_code},
                               {"user_id", UserProfile::user().id}},
                   .headers = Headers::Empty})
{}

// Only a friend with a positive id proves that one was created. A reply without a friend, or with
// the id 0, gives nullopt and so doesn't pass for a success.
std::optional<Json> CreateFriendCommand::readReply(bool /*isEmpty*/, const std::optional<Json>& parsed) const
{
    return parsed && (*parsed)["friend"]["id"].integer() > 0 ? parsed : std::nullopt;
}

void CreateFriendCommand::updateSession(const Json& reply)
{
    // The profile is filled before the signal goes out, so that its listeners find the friend's
    // data there.
    UserProfile::user().updateFriendProfile(reply["friend"]);
    emit UserProfile::user().becameLocalFriend();
}

// The author of the review is the signed-in user, and the friend reviewed is named beside the
// review. `score` is passed on unchecked, so keeping it in range is up to the caller.
NewReviewCommand::NewReviewCommand(int score, const QString& comment, const QString& friend_id)
    : SOLKCommand({.url = api("reviews"),
                   .payload = {{"friend_id", friend_id},
                               {"review", QJsonObject{{"user_id", UserProfile::user().id},
                                                      {"remark", comment},
                                                      {"rating", score}}}},
                   .headers = Headers::Empty,
                   .spinner = Messages::SendRating})
{}

GetCityCommand::GetCityCommand(const QString& name)
    : SOLKCommand({.method = "GET", .url = api("city?city={}", {name})})
{}

// The coordinates are encoded one by one, which leaves the comma between them a plain separator:
// 41.5 and 2.25 give "latlng=41.5,2.25".
GetCityLocation::GetCityLocation(const QString& latitude, const QString& longitude)
    : SOLKCommand({.method = "GET",
                   .url = Platform::settings().geocodingUrl + "/maps/api/geocode/json?latlng=" +
                          urlEncoded(latitude) + ',' + urlEncoded(longitude) + "&sensor=true",
                   .headers = Headers::Anonymous})
{}

// Reads the first result only. One without a list of components gives the empty text, even if it
// holds a formatted address.
QString GetCityLocation::address(const Json& reply)
{
    const Json result = reply["results"].at(0);
    return result["address_components"].isList() ? result["formatted_address"].text() : QString();
}

// Gives the empty text both when there is no component list and when no locality is in it;
// `localities` tells the two cases apart.
QString GetCityLocation::locality(const Json& reply)
{
    return localities(reply).value_or(QStringList()).value(0);
}

// Nullopt means that the first result has no list of components, an empty list that none of them
// is a locality.
std::optional<QStringList> GetCityLocation::localities(const Json& reply)
{
    const Json components = reply["results"].at(0)["address_components"];
    if (!components.isList())
        return std::nullopt;
    QStringList names;
    for (const Json& component : components.list()) {
        // Only a component's first type counts: "locality", "political" matches, but "political",
        // "locality" doesn't.
        if (component["types"].at(0).text() == u"locality")
            names << component["long_name"].text();
    }
    return names;
}
