/*
 * Fills the database with the demo people: travellers, Local Friends, and their reviews and tips.
 * Named accounts and invented people both become a Person and go through the same insert methods,
 * the user's row before the Local Friend's. One random generator serves all of them, so the order
 * of calls is part of the result: a draw added or left out shifts those that follow. A tip counter
 * shared by all cities gives the tip ids.
 */
#include "sandbox/demo/People.h"

#include "sandbox/store/Files.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>

namespace sandbox::demo {

namespace {

// A language id. addUser gives it to everybody, and falls back on it where a region names no
// language.
constexpr int ENGLISH = 2;

// Ids of the people without a name in Demo.h. User ids and Local Friend ids differ on purpose, so that a
// client that mixes them up fails.
constexpr int FIRST_REVIEWER_ID = 20;
// Reviewers have the user ids 20 to 55. They come from the first 36 cities, so the catalogue must
// hold at least that many.
constexpr int REVIEWER_COUNT = 36;
constexpr int FIRST_HOME_FRIEND_ID = 110;
constexpr int FIRST_OTHER_FRIEND_ID = 200;
// Added to an invented Local Friend's id to get the user id: 110 becomes 1110. It must stay even,
// because the name is chosen by the one id and the portrait by the other, and both go by odd and
// even.
constexpr int FRIEND_TO_USER_ID = 1000;

/// Ratings from 0 to 4, each as often as it is listed.
constexpr std::array RATINGS{2, 3, 3, 3, 4, 4, 4, 4, 4, 4};
constexpr std::array FULL_DAY_FEES{60,  70,  80,  90,  100, 100, 110, 120,
                                   130, 150, 160, 180, 200, 220, 250, 300};

QJsonValue readJson(const QString& name)
{
    return QJsonDocument::fromJson(readFile(":/sandbox/demo/" + name)).object();
}

// Starts again at the end of the list: index 7 of five texts gives the one at 2. The list must not
// be empty.
QString nth(const QJsonValue& list, qsizetype index)
{
    return list[index % list.toArray().size()].toString();
}

struct Person
{
    int userId;
    int friendId;
    QString name;
    QString email;
    QString phone;
    // Decides the names, the first language and the nationality.
    QString country;
};

Person named(const Account& account, const QString& country)
{
    return {account.userId, account.friendId, account.name, account.email, account.phone, country};
}

class Population
{
public:
    explicit Population(Backend& backend) : _db(backend.db), _now(backend.now()) {}

    void add()
    {
        addTravellers();
        addHomeCity();
        // Comes on top of the three to five from the loop below, so this city ends with four to
        // six. The slug must exist, as the result is dereferenced.
        addHost(named(LISBON_HOST, "Portugal"), *findCity(&City::slug, "lisboa"));
        // Runs on from city to city, so no id is given twice.
        int friendId = FIRST_OTHER_FRIEND_ID;
        for (const City& city : cities()) {
            if (city.id == HOME_CITY_ID || std::ranges::count(EMPTY_CITY_SLUGS, city.slug) > 0)
                continue;
            for (int count = between(3, 5); count > 0; --count, ++friendId)
                addHost(invented(friendId + FRIEND_TO_USER_ID, friendId, city.country), city);
        }
    }

private:
    void addTravellers()
    {
        addUser(named(TRAVELLER, "England"));
        addUser(named(PAYPAL_GUEST, "Germany"));
        addUser(named(PAID_GUEST, "Japan"));
        addUser(named(UNFINISHED_GUEST, "USA"));
        addBareUser(named(SOCIAL, {}));
        for (int i = 0; i < REVIEWER_COUNT; ++i)
            addUser(invented(FIRST_REVIEWER_ID + i, 0, cities()[i].country));
    }

    // Must run before any other tips are added: ids count up from 1, and FRIEND_TIP_ID is the
    // first of them.
    void addHomeCity()
    {
        const City& city = *findCity(&City::id, HOME_CITY_ID);
        QList<Person> hosts{named(FRIEND, city.country), named(PAID_HOST, city.country),
                            named(UNFINISHED_HOST, city.country)};
        // Leaves one place for NEWCOMER, who is added below without a profile. The three named
        // hosts and 54 invented ones, with ids 110 to 163, make 57.
        for (int id = FIRST_HOME_FRIEND_ID; hosts.size() < HOME_CITY_FRIENDS - 1; ++id)
            hosts << invented(id + FRIEND_TO_USER_ID, id, city.country);
        for (const Person& host : hosts)
            addProfile(host, city);
        // Replaces the random fee that addBareFriend has drawn for this host like for the others.
        _db.run("UPDATE friends SET fullday = ? WHERE id = ?", {FRIEND_FULL_DAY_FEE, FRIEND.friendId});

        constexpr int FRIEND_TIP_COUNT = 4;
        int index = 0;
        for (const QJsonValue tip : _texts["nearbyTips"].toArray()) {
            // The index is raised first, so tips 1 to 4 come out at 0 or below and go to FRIEND.
            // The fifth goes to hosts[1], and the eleventh to hosts[7].
            const Person& author = hosts[std::max(0, ++index - FRIEND_TIP_COUNT)];
            addTip(author, city, tip, LATITUDE + tip["north"].toDouble(), LONGITUDE + tip["east"].toDouble(),
                   true);
        }
        // FRIEND is left out and keeps just the four tips above.
        for (const Person& host : hosts.sliced(1))
            addTips(host, city, LATITUDE, LONGITUDE, HOME_SPREAD);

        addUser(named(PENDING, city.country));
        addBareFriend(named(PENDING, city.country), city, "pending");
        addBareUser(named(NEWCOMER, city.country));
        addBareFriend(named(NEWCOMER, city.country), city, "online");
    }

    void addHost(const Person& host, const City& city)
    {
        addProfile(host, city);
        addTips(host, city, city.latitude, city.longitude, SPREAD);
    }

    /// The names, and the language if the app knows it, of the people of a country.
    [[nodiscard]] QJsonValue region(const QString& country) const
    {
        const QJsonArray regions = _names["regions"].toArray();
        for (const QJsonValue each : regions) {
            if (each["countries"].toArray().contains(country))
                return each;
        }
        // A country that no region lists takes the names and the language of the first one.
        return regions.first();
    }

    Person invented(int userId, int friendId, const QString& country)
    {
        const QJsonValue names = region(country);
        // Travellers have no Local Friend id, so their user id counts instead. Odd and even
        // survive the remainder below only if the list of first names has an even length.
        const int serial = friendId == 0 ? userId : friendId;
        // Walking through the first names keeps those of one city apart. Women's names have the even places,
        // as women's portraits have the even seeds.
        const QStringList firstNames = names["first"].toString().split(' ');
        const QString name =
            firstNames[serial % firstNames.size()] + ' ' + anyOf(names["last"].toString().split(' '));
        return {userId,
                friendId,
                name,
                QString("user%1@example.com").arg(userId),
                QString("+1 555 01%1").arg(userId, 4, 10, QChar('0')),
                country};
    }

    // Leaves occupation, nationality, photo, languages and interests to the defaults of their
    // columns.
    void addBareUser(const Person& person)
    {
        _db.run("INSERT INTO users (id, email, is_demo, name, phone, last_viewed_messages) VALUES (?, ?, 1, "
                "?, ?, ?)",
                {person.userId, person.email, person.name, person.phone, _yesterday});
    }

    /// Gives the occupation.
    QString addUser(const Person& person)
    {
        QStringList spoken{QString::number(region(person.country)["language"].toInt(ENGLISH)),
                           QString::number(ENGLISH)};
        spoken << someIds(languages(), between(0, 1));
        // English stands here twice where it is also the region's language, and the random one may
        // repeat either: 2, 2, 5 becomes 2, 5.
        spoken.removeDuplicates();
        QString occupation = any(_texts["occupations"]);
        // A country without an entry among the nationalities is stored under its own name.
        _db.run("INSERT INTO users (id, email, is_demo, name, phone, occupation, nationality, photo, "
                "language_ids, "
                "interest_ids, last_viewed_messages) VALUES (?, ?, 1, ?, ?, ?, ?, ?, ?, ?, ?)",
                {person.userId, person.email, person.name, person.phone, occupation,
                 _names["nationalities"][person.country].toString(person.country),
                 PictureStore::portraitPath(person.userId), spoken.join(','),
                 someIds(interests(), between(2, 4)).join(','), _yesterday});
        return occupation;
    }

    void addBareFriend(const Person& host, const City& city, const QString& state)
    {
        _db.run("INSERT INTO friends (id, user_id, city_id, state, name, fullday, phone) VALUES (?, ?, ?, ?, "
                "?, ?, ?)",
                {host.friendId, host.userId, city.id, state, host.name, anyOf(FULL_DAY_FEES), host.phone});
    }

    void addProfile(const Person& host, const City& city)
    {
        const QString occupation = addUser(host);
        const QString handle = "solk" + QString::number(host.friendId);
        const auto text = [&](const char* kind) { return any(_texts[kind]).replace("{city}", city.name); };
        // The row must exist before the UPDATE can fill it. The occupation is the one that addUser
        // drew, so user and Local Friend agree.
        addBareFriend(host, city, "online");
        _db.run(
            "UPDATE friends SET occupation = ?, about = ?, hobbies = ?, things_to_offer = ?, "
            "tour_description = ?, "
            "video_url = ?, skype = ?, facebook_link = ?, instagram_link = ?, linkedin_link = ? WHERE id = ?",
            {occupation, text("about"), text("hobbies"), text("offers"), text("tours"),
             "https://video.example/" + handle, handle, "https://facebook.example/" + handle,
             "https://instagram.example/" + handle, "https://linkedin.example/" + handle, host.friendId});
        addReviews(host);
    }

    void addReviews(const Person& host)
    {
        constexpr int MAX_AGE_DAYS = 400;
        const int first = between(0, REVIEWER_COUNT);
        // A common rating with few outliers, or every average would come out alike.
        const int usual = host.friendId == FRIEND.friendId ? RATINGS.back() : anyOf(RATINGS);
        // The reviewers follow one another from `first` and wrap round, so no host has two reviews
        // by one person: from 35, the next is 36 % 36 = 0, which is user 20.
        const int count = between(2, 4);
        for (int i = 0; i < count; ++i) {
            // Just the third review draws a rating of its own, so a host with two reviews has no
            // outlier.
            const int rating = i == 2 ? anyOf(RATINGS) : usual;
            const QString remark = nth(_texts["reviews"][QString::number(rating)], first + i);
            _db.run("INSERT INTO reviews VALUES (NULL, ?, ?, ?, ?, ?)",
                    {host.friendId, FIRST_REVIEWER_ID + (first + i) % REVIEWER_COUNT, rating,
                     QString(remark).replace("{name}", host.name.section(' ', 0, 0)),
                     timeText(_now.addDays(-between(2, MAX_AGE_DAYS)))});
        }
    }

    void addTips(const Person& host, const City& city, double latitude, double longitude, double spread)
    {
        const QJsonArray tips = _texts["tips"].toArray();
        // generateDouble lies from 0 up to but not including 1, which this stretches to both sides
        // of the centre: 0.75 with a spread of 0.03 gives 0.015.
        const auto offset = [&] { return (2 * _random.generateDouble() - 1) * spread; };
        for (int count = between(1, 2); count > 0; --count) {
            // Drawn in two statements, since C++ doesn't fix the order in which the arguments of a
            // call are evaluated, and the data must come out the same everywhere.
            const double north = offset();
            const double east = offset();
            // The count still stands at the tips added so far, so the texts take turns across
            // hosts and cities. Four tips in five get a picture.
            addTip(host, city, tips[_tipCount % tips.size()], latitude + north, longitude + east,
                   between(0, 4) > 0);
        }
    }

    void addTip(const Person& host, const City& city, const QJsonValue& tip, double latitude,
                double longitude, bool hasPicture)
    {
        const int id = ++_tipCount;
        const int category = tip["category"].toInt();
        // Names no columns, so the values must keep the order of the table. A tip of TRAP_CATEGORY
        // is rated 1 without a draw.
        _db.run("INSERT INTO tips VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                {id, host.friendId, city.id, category, tip["name"].toString(), tip["text"].toString(),
                 streetAddress(city, latitude, longitude), latitude, longitude,
                 category == TRAP_CATEGORY ? 1 : anyOf(RATINGS),
                 hasPicture ? PictureStore::scenePath(category, id) : QString()});
    }

    // Both ends are included; bounded leaves out its upper end, hence the 1.
    int between(int low, int high) { return _random.bounded(low, high + 1); }

    template <typename List>
    typename List::value_type anyOf(const List& list)
    {
        // The list must not be empty.
        return list[_random.bounded(int(list.size()))];
    }

    QString any(const QJsonValue& texts) { return anyOf(texts.toArray()).toString(); }

    QStringList someIds(const QMap<int, QString>& table, int count)
    {
        QList<int> left = table.keys();
        QStringList ids;
        // Each id is taken out of the list as it is drawn, so none comes twice. The count must not
        // exceed the size of the table.
        while (ids.size() < count)
            ids << QString::number(left.takeAt(_random.bounded(int(left.size()))));
        return ids;
    }

    /// How far tips lie from the centre, in degrees.
    static constexpr double SPREAD = 0.004;
    // About 3.3 km to the north or south, against some 440 m for SPREAD.
    static constexpr double HOME_SPREAD = 0.03;

    Database& _db;
    // Read once, so that all dates count from the same moment. It must stay above _yesterday, as
    // members are initialised in the order of their declaration.
    const QDateTime _now;
    const QString _yesterday = timeText(_now.addDays(-1));
    const QJsonValue _names = readJson("names.json");
    const QJsonValue _texts = readJson("texts.json");
    /// Its default seed is fixed, which makes the data the same every time.
    QRandomGenerator _random;
    // Tips added so far, in all cities; also the id of the latest.
    int _tipCount = 0;
};

} // namespace

void addPeople(Backend& backend)
{
    // A new Population starts the random generator from its default seed again.
    Population(backend).add();
}

} // namespace sandbox::demo
