/*
 * Lists tips and lets a Local Friend add and change their own. The lists share tipList(), which
 * differs only by its query. createTip() first inserts a row with just owner and city, so that
 * store() can treat a new tip and a changed one alike, as an update by id. store() does not check
 * whose tip it is, so its callers must do that first.
 */
#include "sandbox/routes/Handlers.h"
#include "sandbox/routes/Records.h"

namespace sandbox {

namespace {

QJsonObject tipRecord(const Call& call, const Row& tip)
{
    QJsonObject record = tip.pick({"id", "friend_id", "name", "description", "address", "latitude",
                                   "longitude", "tip_category_id", "rate"});
    // The type is not stored but follows from the category.
    record["type"] = tip.integer("tip_category_id") == TRAP_CATEGORY ? "trap" : "tip";
    record["city"] = requireCity(tip["city_id"]).name;
    record["image"] = QJsonValue();
    if (const QString image = tip.text("image"); !image.isEmpty())
        record["image"] = QJsonObject{{"url", pictureUrl(call, image)},
                                      {"small", QJsonObject{{"url", pictureUrl(call, image, "small_")}}}};
    return record;
}

// The query needs exactly one placeholder, which receives the number from the path: a city's id or
// a Local Friend's.
Response tipList(Call& call, const QString& sql)
{
    return jsonResponse(
        records(call.db.rows(sql, {call.id()}), [&](const Row& tip) { return tipRecord(call, tip); }));
}

/// Without a picture's address the tip keeps the picture it has.
Response store(Call& call, int id, const QJsonValue& sent, const QString& picture, int status)
{
    const int category = asInteger(sent["tip_category_id"]);
    const double latitude = asNumber(sent["latitude"]);
    const double longitude = asNumber(sent["longitude"]);
    // Both checks precede the update. For a new tip the bare row already exists by now, so a
    // refusal here relies on the transaction around the request.
    require(isTipCategory(category), "There is no such category.");
    require(isPosition(latitude, longitude), "A tip needs a position.");
    call.db.run("UPDATE tips SET tip_category_id = ?, latitude = ?, longitude = ? WHERE id = ?",
                {category, latitude, longitude, id});
    for (const char* column : {"name", "description", "address"})
        call.update("tips", id, column, sent[column]);
    if (!picture.isEmpty())
        call.update("tips", id, "image", ownPicture(call, picture));
    // The row is read again, so the answer shows the tip as stored.
    return wrapped("tip", tipRecord(call, call.find("tips", id)), status);
}

} // namespace

Response listCityTips(Call& call)
{
    // Tips of a Local Friend whose fee is still unpaid stay out, because their state is "pending".
    // The city needs its table's name, since friends have a city too.
    return tipList(call, "SELECT tips.* FROM tips JOIN friends ON friends.id = friend_id "
                         "WHERE tips.city_id = ? AND state = 'online' ORDER BY tips.id");
}

Response listFriendTips(Call& call)
{
    // A traveller asks for the tips of Local Friend 0, and has none.
    return tipList(call, "SELECT * FROM tips WHERE friend_id = ? ORDER BY id");
}

Response createTip(Call& call)
{
    const Row host = call.requireOwnFriend(call.id());
    const QJsonValue sent = call.body["tip"];
    // The city is set here alone, as store() leaves it untouched.
    const int id = call.db.run("INSERT INTO tips (friend_id, city_id) VALUES (?, ?)",
                               {host.id(), requireCity(sent["city_id"]).id});
    return store(call, id, sent, asText(sent["image"]), status::CREATED);
}

Response updateTip(Call& call)
{
    // The path names the tip, so its owner is looked up through the tip's row.
    call.requireOwnFriend(call.find("tips", call.id()).integer("friend_id"));
    // A change has its fields at the top of the body and only the picture's address under "tip",
    // whereas a new tip has everything under "tip".
    return store(call, call.id(), call.body, asText(call.body["tip"]["remote_image_url"]), status::OK);
}

} // namespace sandbox
