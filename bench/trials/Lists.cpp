// The trials of long lists.
#include "bench/Setup.h"
#include "bench/trials/Trials.h"
#include "screens/discovery/CityScreen.h"
#include "screens/messaging/MessagesScreen.h"
#include "services/MessageCommands.h"
#include "support/Headless.h"

#include <QQuickView>

namespace bench {
namespace {

constexpr int ROUNDS = 5;

/// As many pictures as there are cards, and as large.
const QString PLAIN_FLICKABLE = R"(
    import QtQuick
    Flickable {
        contentHeight: column.height
        Column {
            id: column
            x: 5
            spacing: 5
            Repeater {
                model: %1
                Image { source: "card.jpg"; cache: false }
            }
        }
    })";

/// The time of each frame while `list` is flung to its end and back.
Samples frameTimes(QQuickItem& list)
{
    constexpr auto FRAME = 33ms;
    constexpr qreal SPEED = 2000;
    Samples times;
    for (const auto& [speed, arrived] : {std::pair(-SPEED, "atYEnd"), std::pair(SPEED, "atYBeginning")}) {
        while (!list.property(arrived).toBool()) {
            if (!list.property("flicking").toBool())
                QMetaObject::invokeMethod(&list, "flick", Q_ARG(qreal, 0), Q_ARG(qreal, speed));
            times << timed(Time::UiThread, [&] {
                fake::clock().advance(FRAME);
                flushEvents();
                PaintedApp::paint(*list.window());
            });
        }
    }
    return times;
}

QQuickItem& scrollerAround(QQuickItem* item)
{
    while (!item->inherits("QQuickFlickable"))
        item = item->parentItem();
    return *item;
}

} // namespace

QJsonObject scroll(PaintedApp& app, const Json& /*input*/)
{
    constexpr int PERCENTILE = 95;
    constexpr QSize CARD(490, 300);
    CityNavigationManager& manager = UserProfile::user().cityManager;
    app.signInAs(demo::TRAVELLER);
    manager.currentCityPicture = QImage(":/solk/default-picture.jpg");
    app.open(Main::CITY, PaintedApp::homeCity());
    FriendFeed& feed = *App::screenAs<CityScreen>().feed();
    do {
        feed.takeNextSlice();
        app.advance(FriendFeed::LOAD_COOLDOWN);
    } while (manager.hasPendingFriends());
    require(feed.cards()->count() == FriendFeed::MAX_CARDS, "The city doesn't show all its cards");
    QQuickItem& cards = scrollerAround(app.find("FILTERS"));

    const QTemporaryDir folder;
    QFile source(folder.filePath("Plain.qml"));
    require(manager.currentCityPicture.scaled(CARD).save(folder.filePath("card.jpg")) &&
                source.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
                source.write(PLAIN_FLICKABLE.arg(FriendFeed::MAX_CARDS).toUtf8()) > 0,
            "Can't write the plain Flickable");
    QQuickView plain;
    plain.setResizeMode(QQuickView::SizeRootObjectToView);
    plain.resize(app.window().size());
    plain.setSource(QUrl::fromLocalFile(source.fileName()));
    plain.show();
    require(waitUntil([&] { return plain.isExposed(); }), "The plain Flickable doesn't show");

    Samples ours;
    Samples theirs;
    for (int round = 0; round < ROUNDS; ++round) {
        ours << percentile(frameTimes(cards), PERCENTILE);
        app.settle();
        theirs << percentile(frameTimes(*plain.rootObject()), PERCENTILE);
    }
    return {{"value", median(ours)}, {"baseline", median(theirs)}};
}

QJsonObject paging(PaintedApp& app, const Json& /*input*/)
{
    const CityVO city = PaintedApp::homeCity();
    CityNavigationManager& manager = UserProfile::user().cityManager;
    // No screen is opened: its cost, the same for any number, would flatter the ratio.
    const auto pageAndFilter = [&] {
        manager.loadCity(city, nullptr, {});
        awaitQuietApp(nullptr);
        manager.filterMin = 1;
        manager.filterMax = std::numeric_limits<int>::max();
        manager.filterLanguages = {ENUMS::LANGUAGES[0], ENUMS::LANGUAGES[1]};
        manager.filterInterest = {ENUMS::INTEREST[0], ENUMS::INTEREST[1]};
        manager.applyFilter();
        while (manager.hasPendingFriends())
            manager.getPendingScreenFriends();
        const qsizetype filtered = manager.filterMode ? manager.friends.size() : 0;
        // Each city pays for freeing its own records.
        manager.clearAll();
        return filtered;
    };

    // The small city is taken ten times over, so that both samples are as long and meet the same load.
    const auto costOf = [&](int count) {
        const int times = MANY_FRIENDS / count;
        double sum = 0;
        for (int time = 0; time < times; ++time) {
            sum += timed(Time::AllThreads, [&] {
                require(pageAndFilter() == count, "The Local Friends were not all loaded and filtered");
            });
        }
        return sum / times;
    };

    app.awaitStartScreen();
    // The machine's speed drifts, so each sample is held against its neighbour, and the median pair counts.
    constexpr int PAIRS = 21;
    QMap<double, QJsonObject> byRatio;
    for (int pair = 0; pair < PAIRS; ++pair) {
        const double few = costOf(FEW_FRIENDS);
        const double many = costOf(MANY_FRIENDS);
        byRatio[many / few] = {{"value", many}, {"baseline", few}};
    }
    return byRatio[median(byRatio.keys())];
}

QJsonObject chat(PaintedApp& app, const Json& input)
{
    constexpr auto GLIDE = 1s;
    const ChatVO conversation = PaintedApp::chatWith(input["friend_id"].integer());
    app.signInAs(demo::TRAVELLER);
    app.open(Main::MESSAGES, conversation);
    auto& screen = App::screenAs<MessagesScreen>();
    app.advance(GLIDE);

    // Up to the first frame with the line. Those of the glide, the same for any length, are left out.
    const auto costOf = [&](const QString& line, const auto& action) {
        const double cost = timed(Time::UiThread, [&] {
            action();
            awaitQuietApp(nullptr);
            PaintedApp::paint(app.window());
        });
        app.advance(GLIDE);
        require(app.sees(line), line + " doesn't show");
        return cost;
    };
    Samples sent;
    Samples received;
    for (int round = 0; round < ROUNDS; ++round) {
        const QString own = QString("Sent %1").arg(round);
        screen.property("input").value<TextField*>()->setText(own);
        sent << costOf(own, [&] { screen.send(); });

        // As from another device, so that only a poll brings it. The first poll takes in the line above.
        app.advance(MessagesScreen::POLL_PAUSE);
        const QString other = QString("Received %1").arg(round);
        makeCommand<NewMessageCommand>(other, conversation.userId, conversation.friendId).load();
        app.settle();
        received << costOf(other, [] { fake::clock().advance(MessagesScreen::POLL_PAUSE); });
    }
    require(screen.property("lines").value<ChatLines*>()->rowCount() == input["count"].integer() + 2 * ROUNDS,
            "The conversation is not whole");
    return {{"sent", median(sent)}, {"received", median(received)}};
}

} // namespace bench
