/*
 * Turns rows of users and Local Friends into the JSON that the app reads. userRecord() starts from
 * publicUserRecord() and adds the private columns just when the user asks about themself, along
 * with their friendRecord() if they have one. friendRecord() joins the Local Friend's own columns
 * with the photo, languages and interests of the user behind it, then adds reviews and contacts.
 * The signed-in user in the call decides what is shown, so one row can give different records to
 * different askers.
 */
#include "sandbox/routes/Records.h"

#include "sandbox/routes/Routes.h"
#include "sandbox/store/Prices.h"

#include <QRegularExpression>

namespace sandbox {

namespace {

QJsonObject photoRecord(const QString& url)
{
    return {{"url", url},
            {"small_url", PictureStore::copyPath(url, "small_")},
            {"thumb_url", PictureStore::copyPath(url, "thumb_")}};
}

QJsonArray namedRecords(const QString& ids, const QMap<int, QString>& names)
{
    QJsonArray list;
    // The ids are one comma-separated text: "3,7" gives two records, and an empty text gives an
    // empty list. An id that the map lacks gets an empty name.
    for (const QString& id : ids.split(',', Qt::SkipEmptyParts)) {
        const QString name = names[id.toInt()];
        list << QJsonObject{
            {"id", id.toInt()}, {"name", name}, {"name_translations", QJsonObject{{"en", name}}}};
    }
    return list;
}

void addLanguagesAndInterests(QJsonObject& record, const Row& user)
{
    record["languages"] = namedRecords(user.text("language_ids"), languages());
    record["interests"] = namedRecords(user.text("interest_ids"), interests());
}

void addReviews(QJsonObject& record, const Call& call, const Row& host)
{
    const QList<Row> reviews =
        call.db.rows("SELECT reviews.*, name FROM reviews JOIN users ON users.id = user_id "
                     "WHERE friend_id = ? ORDER BY created_at DESC",
                     {host.id()});
    // A rating counts from 0, an average in stars.
    double stars = 0;
    // Ratings 4 and 3 are 5 and 4 stars, which gives an average of 4.5.
    for (const Row& review : reviews)
        stars += review.integer("rating") + 1;
    // Without reviews the average is null, which also avoids dividing by zero.
    const QJsonValue average = reviews.isEmpty() ? QJsonValue() : stars / double(reviews.size());
    record["average_review"] = average;
    record["average_reviews"] = average;
    record["number_reviews"] = reviews.size();
    record["reviews"] = records(reviews, [](const Row& review) {
        return review.pick({"id", "user_id", "rating", "remark", "created_at", "name"});
    });
}

/// The phone is for guests whose booking is accepted. The links come with any standing booking, because the
/// app shows their buttons from then on.
void addContacts(QJsonObject& record, const Call& call, const Row& host)
{
    const bool isOwn = host.integer("user_id") == call.user.id();
    // Each comparison is 1 or 0, so max() is 1 once a single booking qualifies. One cancelled and
    // one paid booking make both columns 1.
    const Row bookings =
        call.db.row("SELECT max(state = 'paid') AS accepted, max(state != 'cancelled') AS standing "
                    "FROM bookings WHERE user_id = ? AND friend_id = ?",
                    {call.user.id(), host.id()});
    // A withheld contact keeps its key with null, whereas the address further down is left out
    // altogether for others.
    record["phone"] = isOwn || bookings.integer("accepted") ? host["phone"] : QJsonValue();
    for (const char* link : {"skype", "facebook_link", "instagram_link", "linkedin_link"})
        record[link] = isOwn || bookings.integer("standing") ? host[link] : QJsonValue();
    if (isOwn)
        record["address"] = host["address"];
}

} // namespace

QString pictureUrl(const Call& call, const QString& path, const QString& prefix)
{
    return call.backend.origin + STORE_PATH + PictureStore::copyPath(path, prefix);
}

QJsonObject cityRecord(int id)
{
    const City& city = requireCity(id);
    return {{"id", city.id}, {"name", city.name}, {"slug", city.slug}, {"country_id", city.countryId}};
}

QJsonObject publicUserRecord(const Call& call, const Row& user)
{
    const QString photo = user.text("photo");
    QJsonObject record = user.pick({"id", "name"});
    // A user without a photo gets the default avatar here, unlike the null image in
    // friendRecord().
    record["photo"] =
        photoRecord(photo.isEmpty() ? call.backend.origin + DEFAULT_AVATAR_PATH : pictureUrl(call, photo));
    return record;
}

QJsonObject userRecord(const Call& call, const Row& user)
{
    QJsonObject record = publicUserRecord(call, user);
    // Everything below this is for the user's own eyes.
    if (user.id() != call.user.id())
        return record;
    for (const char* column : {"email", "phone", "occupation", "nationality", "last_viewed_messages"})
        record[column] = user[column];
    addLanguagesAndInterests(record, user);
    const Row host = call.db.row("SELECT * FROM friends WHERE user_id = ?", {user.id()});
    // Null tells the app that this user is no Local Friend.
    record["friend"] = host ? friendRecord(call, host) : QJsonValue();
    return record;
}

QString friendSlug(const Row& host)
{
    static const QRegularExpression notPlain("[^a-z0-9 ]");
    // Decomposing first splits an accented letter into the plain letter and its mark, so that only
    // the mark is removed.
    const QString name =
        host.text("name").normalized(QString::NormalizationForm_KD).toLower().remove(notPlain);
    // "Zoë O'Neil" with id 12 becomes "zoe-oneil-12". A hyphen in the name is dropped as well, and
    // the id must stay last, since the payment pages read it from there.
    return (name + ' ' + QString::number(host.id())).simplified().replace(' ', '-');
}

QJsonObject friendRecord(const Call& call, const Row& host)
{
    // Photo, languages and interests belong to the user, not to the Local Friend's row.
    const Row user = call.find("users", host.integer("user_id"));
    const QString photo = user.text("photo");
    const double fee = host["fullday"].toDouble();

    QJsonObject record = host.pick({"id", "name", "state", "fullday", "occupation", "about", "hobbies",
                                    "things_to_offer", "tour_description", "video_url"});
    record["slug"] = friendSlug(host);
    record["nickname"] = QJsonValue();
    record["image"] = photo.isEmpty() ? QJsonValue() : photoRecord(pictureUrl(call, photo));
    // Only the full-day fee is stored. The half-day fee is worked out from it and rounded to a
    // whole amount.
    record["fees"] = QJsonObject{{"fullday", fee}, {"halfday", std::round(prices::day(fee, false, 1))}};
    record["city"] = cityRecord(host.integer("city_id"));
    addLanguagesAndInterests(record, user);
    addReviews(record, call, host);
    addContacts(record, call, host);
    return record;
}

} // namespace sandbox
