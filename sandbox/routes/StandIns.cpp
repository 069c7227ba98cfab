// Reverse geocoding, the social login and push.
#include "sandbox/routes/Handlers.h"
#include "sandbox/routes/Routes.h"

namespace sandbox {

namespace {

// Both names are the same, and each component carries its own type beside the shared "political".
QJsonObject addressComponent(const QString& name, const QString& type)
{
    return {{"long_name", name}, {"short_name", name}, {"types", QJsonArray{type, "political"}}};
}

} // namespace

Response geocode(Call& call)
{
    const QString position = call.request.parameter("latlng");
    // "52.5,13.4" gives latitude 52.5 and longitude 13.4.
    const double latitude = asNumber(position.section(',', 0, 0));
    const double longitude = asNumber(position.section(',', 1));
    // The refusal is told by the status inside the JSON, with an empty list of results, and not by
    // a thrown error.
    if (!isPosition(latitude, longitude))
        return jsonResponse(QJsonObject{{"status", "INVALID_REQUEST"}, {"results", QJsonArray()}});

    const City& city = nearestCity(latitude, longitude);
    const QJsonObject result{{"formatted_address", streetAddress(city, latitude, longitude)},
                             {"address_components", QJsonArray{addressComponent(city.name, "locality"),
                                                               addressComponent(city.country, "country")}}};
    return jsonResponse(QJsonObject{{"status", "OK"}, {"results", QJsonArray{result}}});
}

Response socialAuthenticate(Call& call)
{
    requireAllowed(asText(call.body["app_id"]) == SOCIAL_APP_ID);
    return wrapped("access_token", call.backend.credentials.issueSocialToken());
}

Response pushNotifications(Call& call)
{
    requireAllowed(call.request.parameter("app_id") == PUSH_APP_ID);
    const int userId = call.request.parameter("id_user").toInt();
    // The newest message for the user goes back as `last`, for use as the next `after`. With
    // messages 4 and 9, `after` 4 yields message 9 and `last` 9, while no `after` means "later
    // than 9" and yields nothing.
    const int last = call.db.row("SELECT max(id) AS id FROM messages WHERE recipient_id = ?", {userId}).id();
    // A device that has just subscribed gets no backlog.
    const QString after = call.request.parameter("after");
    // Oldest first, so notifications arrive in the order of writing.
    const QList<Row> messages =
        call.db.rows("SELECT * FROM messages WHERE recipient_id = ? AND id > ? ORDER BY id",
                     {userId, after.isEmpty() ? last : after.toInt()});
    const QJsonArray notifications = records(messages, [](const Row& message) {
        // Only the two ids that name the conversation are sent, not the text.
        return QJsonObject{{"type", "message"}, {"params", message.pick({"user_id", "friend_id"})}};
    });
    return jsonResponse(QJsonObject{{"last", last}, {"notifications", notifications}});
}

} // namespace sandbox
