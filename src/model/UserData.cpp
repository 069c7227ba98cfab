/*
 * Copies the server's JSON records into the plain fields that screens read, and answers a few
 * questions about them. `takeUser` fills the personal part and then, if the record contains a
 * Local Friend, lets `updateFriendProfile` write over some of the same fields. Languages and
 * interests stay as records, and their names are picked out anew at each call.
 */
#include "model/UserData.h"

#include "model/trips/BookingVO.h"

namespace {

template <typename NameOf>
QStringList namesOf(const QList<Json>& records, NameOf nameOf)
{
    QStringList names;
    for (const Json& record : records) {
        // A record without a name is left out, so the result can be shorter than `records` and its
        // positions need not match.
        if (QString name = nameOf(record).text(); !name.isEmpty())
            names.append(std::move(name));
    }
    return names;
}

/// Each name followed by a comma, the last one too.
QString commaList(const QStringList& names)
{
    QString text = "";
    for (const QString& name : names)
        text += name + ',';
    return text;
}

} // namespace

bool UserData::hasUnfinishedTrip() const
{
    // `trips` is a list of lists, one for each load, so an unfinished trip in any of them counts.
    return std::ranges::any_of(trips, [](const QList<Json>& group) {
        return std::ranges::any_of(
            group, [](const Json& trip) { return trip["state"].text() == BookingState::UNFINISHED; });
    });
}

QString UserData::languages() const
{
    return commaList(languageNames());
}

QString UserData::interests() const
{
    return commaList(interestNames());
}

QStringList UserData::languageNames() const
{
    return namesOf(_languages, [](const Json& language) { return language["name_translations"]["en"]; });
}

QStringList UserData::interestNames() const
{
    return namesOf(_interests, [](const Json& interest) { return interest["name"]; });
}

void UserData::takeUser(const Json& record)
{
    // The id and the e-mail are replaced only by a value that isn't empty, which keeps those from
    // the login reply when this record lacks them. The fields below are overwritten in any case.
    if (const QString recordId = record["id"].text(); !recordId.isEmpty())
        id = recordId;
    if (const QString recordEmail = record["email"].text(); !recordEmail.isEmpty())
        email = recordEmail;
    username = record["name"].textOrEmpty();
    last_viewed_messages = record["last_viewed_messages"].text();

    // The last name keeps every further word: a save sends both names back as the whole name.
    const qsizetype blank = username.indexOf(' ');
    // "Ana Maria Silva" has its first blank at 3, which gives "Ana" and "Maria Silva". For "Ana"
    // the index is -1: `left` then returns the whole text, and the last name is empty.
    first_name = username.left(blank);
    last_name = blank < 0 ? "" : username.sliced(blank + 1);

    nacionality = record["nationality"].textOrEmpty();
    occupation = record["occupation"].textOrEmpty();
    phone = record["phone"].textOrEmpty();
    takePhoto(record["photo"]);
    _interests = record["interests"].records();
    _languages = record["languages"].records();

    // Reset first, so that a record without a friend part leaves a traveller: "0" makes
    // `isLocalFriend` false.
    friend_id = "0";
    if (record["friend"].isRecord())
        updateFriendProfile(record["friend"]);
}

void UserData::takePhoto(const Json& photo)
{
    image = photo.picture();
    friend_image_url = image;
    friend_image_small = photo.picture("small_url");
    friend_image_thumb = photo.picture("thumb_url");
}

void UserData::updateFriendProfile(const Json& record)
{
    // An empty id becomes "0", the same mark as for a traveller.
    friend_id = record["id"].text().isEmpty() ? "0" : record["id"].text();
    name = record["name"].textOrEmpty();
    // From here on the friend record wins over the user record: `username`, `phone` and
    // `occupation` are replaced, while `first_name` and `last_name` stay as `takeUser` split them.
    username = name;
    friend_state = record["state"].textOrEmpty();
    friend_slug = record["slug"].textOrEmpty();

    city.raw = record["city"];
    city.id = city.raw["id"].text();
    city.name = city.raw["name"].text();
    city.country = city.raw["country_id"].textOrEmpty();
    // For a Local Friend this also replaces the city that `SignInChain` carried over from the
    // visit.
    city_tt = city.name;

    // The fee may stand in the record itself or under `fees`; the record's own value goes first.
    const Json fullday = record["fullday"].isNull() ? record["fees"]["fullday"] : record["fullday"];
    friend_fee = decimalText(fullday.number());
    phone = record["phone"].text();
    occupation = record["occupation"].textOrEmpty();
    about_me = record["about"].textOrEmpty();
    extra = record["things_to_offer"].textOrEmpty();
    tour_description = record["tour_description"].textOrEmpty();
    experience = tour_description;
    hobbies = record["hobbies"].textOrEmpty();
    friend_interests = hobbies;
    linkedin = record["linkedin_link"].textOrEmpty();
    instagram = record["instagram_link"].textOrEmpty();
    skype = record["skype"].textOrEmpty();
    facebook = record["facebook_link"].text();
    video_url = record["video_url"].text();
    friend_reviews = record["reviews"].records();
}
