/*
 * Lists, shows, creates and updates Local Friends, and stores reviews of them. Creating one makes
 * a pending row tied to the signed-in user, and the list leaves it out until its state is
 * "online". Handlers check permissions and ranges before they write, then answer from the row as
 * it is stored.
 */
#include "sandbox/routes/Handlers.h"
#include "sandbox/routes/Records.h"
#include "sandbox/store/Prices.h"

namespace sandbox {

namespace {

constexpr int PAGE_SIZE = 25;
// Ratings start at 0, so there are five of them.
constexpr int MAX_RATING = 4;

Response friendResponse(Call& call, int id, int status = status::OK)
{
    return wrapped("friend", friendRecord(call, call.find("friends", id)), status);
}

} // namespace

Response listFriends(Call& call)
{
    // Despite its name this parameter holds the slug of a city, not the number that the other
    // routes take as "city_id".
    const City* city = findCity(&City::slug, call.request.parameter("city_id"));
    require(city != nullptr, "There is no such city.", status::NOT_FOUND);
    // A missing, unreadable or negative page becomes 1. The 64-bit type keeps the product below
    // from overflowing for a huge page number; page 3 gives an offset of 50.
    const qint64 page = std::max(1, call.request.parameter("page").toInt());
    // The fixed order by id keeps the pages from overlapping. A page past the end gives an empty
    // list.
    const QList<Row> hosts = call.db.rows(
        "SELECT * FROM friends WHERE city_id = ? AND state = 'online' ORDER BY id LIMIT ? OFFSET ?",
        {city->id, PAGE_SIZE, (page - 1) * PAGE_SIZE});
    return wrapped("friends", records(hosts, [&](const Row& host) {
                       QJsonObject record = friendRecord(call, host);
                       // A list gives only the picture's address.
                       if (const QJsonValue image = record.value("image"); image.isObject())
                           record["image"] = image["url"];
                       return record;
                   }));
}

Response showFriend(Call& call)
{
    return friendResponse(call, call.id());
}

Response createFriend(Call& call)
{
    const QJsonValue sent = call.body["friend"];
    const QString name = asText(sent["name"]).trimmed();
    // A missing or unreadable fee becomes NaN, which fails the range check below.
    const double fee = asNumber(sent["fullday"]);
    requireAllowed(asInteger(call.body["user_id"]) == call.user.id());
    // Each user can have one application, whatever its state.
    require(!call.db.row("SELECT id FROM friends WHERE user_id = ?", {call.user.id()}),
            "You have already applied.");
    require(!name.isEmpty(), "The name can't be blank.");
    require(fee >= prices::MIN_FULL_DAY_FEE && fee <= prices::MAX_FULL_DAY_FEE, "The fee is out of range.");
    // The city is resolved while the arguments are built, so an unknown one is refused before
    // anything is inserted. As long as the state is "pending", `createBooking` refuses the Local
    // Friend.
    const int id =
        call.db.run("INSERT INTO friends (user_id, city_id, state, name, fullday, phone, occupation) "
                    "VALUES (?, ?, 'pending', ?, ?, ?, ?)",
                    {call.user.id(), requireCity(sent["city_id"]).id, name, fee, asText(sent["phone"]),
                     call.user.text("occupation")});
    return friendResponse(call, id, status::CREATED);
}

Response updateFriend(Call& call)
{
    // Comes first, so that nobody gets to the changes below with another's id.
    const int id = call.requireOwnFriend(call.id()).id();
    // Despite its name this member carries the e-mail address. "user[phone]" is a constant and means nothing.
    changeEmail(call, asText(call.body["friend[name]"]));
    // Without this test a request that leaves out the city would be refused by `requireCity`.
    if (!call.body["city_id"].isUndefined())
        call.update("friends", id, "city_id", requireCity(call.body["city_id"]).id);
    // These members are named like their columns, so each name serves for both. `update` passes
    // over those that were not sent.
    for (const char* column : {"name", "phone", "skype", "facebook_link", "instagram_link", "occupation",
                               "video_url", "about", "hobbies", "things_to_offer", "tour_description"})
        call.update("friends", id, column, call.body[column]);
    call.update("friends", id, "linkedin_link", call.body["linkedin"]);
    // The brackets belong to the member's name; there is no nested "friend" object here.
    call.update("friends", id, "address", call.body["friend[address]"]);
    return friendResponse(call, id);
}

Response createReview(Call& call)
{
    const QJsonValue sent = call.body["review"];
    const Row host = call.find("friends", asInteger(call.body["friend_id"]));
    const double rating = asNumber(sent["rating"]);
    // Reviews are written in one's own name and not about oneself.
    requireAllowed(asInteger(sent["user_id"]) == call.user.id() && host.integer("user_id") != call.user.id());
    require(rating >= 0 && rating <= MAX_RATING, "The rating is out of range.");
    // The fraction is cut off only after the range check: 3.5 is stored as 3, while 4.5 and -0.5
    // are refused instead of becoming 4 and 0.
    const int id = call.db.run(
        "INSERT INTO reviews (friend_id, user_id, rating, remark, created_at) VALUES (?, ?, ?, ?, ?)",
        {host.id(), call.user.id(), int(rating), asText(sent["remark"]), call.backend.timestamp()});
    return wrapped("review",
                   call.find("reviews", id).pick({"id", "user_id", "rating", "remark", "created_at"}),
                   status::CREATED);
}

} // namespace sandbox
