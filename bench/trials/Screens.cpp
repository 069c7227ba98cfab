// The trials that go from screen to screen.
#include "bench/trials/Trials.h"
#include "kit/navigation/ScreenNavigator.h"
#include "screens/profile/MyProfileScreen.h"
#include "shell/ScreenRegistry.h"
#include "support/Headless.h"
#include "support/HugeTexts.h"
#include "support/Paying.h"
#include "support/Pictures.h"

#include <QThread>

namespace bench {
namespace {

/// By then the explore screen and a city show their first cards, pictures and all.
constexpr auto CARDS_WAIT = 5s;
/// By then a screen has its data, and the pictures in view have been asked for.
constexpr auto VISIT = 2s;

ScreenData dataFor(const QString& id, const Json& records)
{
    ChatVO conversation = PaintedApp::chatWith(demo::FRIEND.friendId);
    conversation.friend_ = records["friend"];
    const QList<std::pair<QStringList, ScreenData>> table = {
        {{Main::CITY, Main::TIPSTRAPS_DATA}, PaintedApp::homeCity()},
        {{Main::FRIEND, Main::REVIEW, Main::RATESU, Main::CHECKOUT}, FriendData{records["friend"]}},
        {{Main::PAYMENT, Main::PAYPAL}, BookingVO(records["booking"])},
        {{Main::CONFIRMATION}, PaymentConfirmation{}},
        {{Main::MESSAGES}, conversation},
        {{Main::TIPTRAP, Main::EDITTRIPTRAP}, TipTrapVO(records["tip"])},
    };
    const auto row = std::ranges::find_if(table, [&](const auto& entry) { return entry.first.contains(id); });
    return row == table.end() ? ScreenData() : row->second;
}

/// Signs in the user to whom that screen has most to show. The start screen signs out again.
void signInFor(PaintedApp& app, const QString& id)
{
    const QStringList forVisitors = {Main::LOGIN, Main::LOADINGSOLK, Main::LOGINEMAIL, Main::RECOVER,
                                     Main::SIGN_UP_ONE};
    const QStringList forFriends = {Main::BOOKINGSLIST, Main::MY_PROFILE,     Main::MYFRIENDPROFILE,
                                    Main::TIPSTRAPS,    Main::CREATETRIPTRAP, Main::EDITTRIPTRAP};
    const demo::Account account = forFriends.contains(id) ? demo::FRIEND : demo::TRAVELLER;
    UserProfile& user = UserProfile::user();
    if (forVisitors.contains(id) || user.id == QString::number(account.userId))
        return;
    user.signOut();
    user.login(account.email, demo::PASSWORD, {});
    app.settle();
    require(user.isSignedIn(), QString("Can't sign in as ") + account.email);
    Main::instance().onLoginSuccess();
}

/// Every screen, the one that the app starts on last.
QStringList tour()
{
    QStringList ids;
    for (const ScreenEntry& entry : screenRegistry())
        ids << entry.id;
    ids.move(ids.indexOf(Main::LOGIN), ids.size() - 1);
    return ids;
}

void enter(const QString& id, const ScreenData& data)
{
    Main::instance().gotoScreen(id, data);
    require(App::screen() == id, "Can't open the screen " + id);
}

/// The longest that the UI thread is kept from the user's input, from `action` until `duration` has passed
/// and no spinner shows. It goes by the wall, since the thread may also wait for another.
double longestStall(PaintedApp& app, const std::function<void()>& action, std::chrono::milliseconds duration)
{
    constexpr auto FRAME = 33ms;
    double longest = 0;
    const auto turn = [&](const auto& work) { longest = std::max(longest, timed(Time::Wall, work)); };
    const auto handleEvents = [&] {
        const QDeadlineTimer limit(30s);
        for (turn(flushEvents); !isAppQuiet(nullptr) || (duration <= 0ms && App::spinner());
             turn(flushEvents)) {
            require(!limit.hasExpired(), App::screen() + " never came to rest");
            QThread::msleep(1);
        }
    };

    turn(action);
    while (duration > 0ms) {
        duration -= FRAME;
        turn([&] { PaintedApp::paint(app.window()); });
        turn([&] { fake::clock().advance(FRAME); });
        handleEvents();
    }
    return longest;
}

/// As from a camera held sideways, and grainy like a real one.
QByteArray twelveMegapixelPhoto()
{
    constexpr QSize SIZE(4000, 3000);
    constexpr int GRAIN = 4;
    QImage noise(SIZE / GRAIN, QImage::Format_RGB32);
    QRandomGenerator(1).fillRange(reinterpret_cast<quint32*>(noise.bits()), noise.width() * noise.height());
    const QByteArray turnedRight =
        QByteArray::fromHex("ffe10022 457869660000 4d4d002a00000008 0001 011200030000000100060000 00000000");
    return pictureFile(noise.scaled(SIZE), "JPEG").insert(2, turnedRight);
}

} // namespace

QJsonObject mainRoad(PaintedApp& app, const Json& /*input*/)
{
    app.signInByEmail(demo::TRAVELLER.email);
    app.arriveAt(Main::DISCOVER);
    app.advance(CARDS_WAIT);
    app.tapTo("Search", Main::CITIES_SEARCH);
    app.type("Search for a city", "paulo");
    app.advance(VISIT);
    app.tapTo("São Paulo", Main::CITY);
    app.advance(CARDS_WAIT);
    app.tapTo("MARINA", Main::FRIEND);
    app.advance(VISIT);
    app.tapTo("BOOK NOW", Main::CHECKOUT);
    app.advance(VISIT);
    paying::pickDate(app, 0, 1);
    app.tap("I agree");
    app.tapTo("CHECK OUT", Main::PAYMENT);
    paying::fillInCard(app);
    app.tapTo("PAY", Main::CONFIRMATION);
    return {{"value", memory(PEAK_RESIDENT)}};
}

/// The longest stall while each screen is opened and fills, from the start screen on.
QJsonObject touredStalls(PaintedApp& app, const Json& records)
{
    QJsonObject figures;
    app.awaitStartScreen();
    for (const QString& id : tour()) {
        signInFor(app, id);
        const ScreenData data = dataFor(id, records);
        figures[id] = longestStall(
            app, [&] { enter(id, data); }, VISIT);
    }
    return figures;
}

QJsonObject stalls(PaintedApp& app, const Json& input)
{
    QJsonObject figures = touredStalls(app, input);
    const QByteArray photo = twelveMegapixelPhoto();
    app.signInAs(demo::TRAVELLER);
    app.open(Main::MY_PROFILE);
    const QString oldPicture = UserProfile::user().image;
    app.tap("Change photo");
    app.tap("Select From Camera Roll");
    figures["photo"] = longestStall(
        app, [&] { fake::photoSource().pick(photo); }, CARDS_WAIT);
    require(UserProfile::user().image != oldPicture, "The photo was not stored");
    return figures;
}

QJsonObject hugeTexts(PaintedApp& app, const Json& input)
{
    QJsonObject figures = touredStalls(app, huge::inflated(input.value()));

    // The way in which the fault was found: a Local Friend's save, whose replies hold huge texts.
    app.signInAs(demo::FRIEND);
    app.open(Main::MY_PROFILE);
    app.tap("EDIT");
    app.type(Target("OCCUPATION").withRole(QAccessible::EditableText), "Baker");
    figures["save"] = longestStall(
        app, [&] { App::screenAs<MyProfileScreen>().onFooterClick(); }, VISIT);
    require(UserProfile::user().occupation == u"Baker", "The profile was not saved");
    return figures;
}

QJsonObject visits(PaintedApp& app, const Json& input)
{
    const QStringList ids = tour();
    qsizetype visited = 0;
    // The mean over the last round of the screens: a single reading depends on what has just been freed.
    const auto memoryAfter = [&](qsizetype count) {
        double sum = 0;
        for (; visited < count; ++visited) {
            const QString& id = ids.at(visited % ids.size());
            signInFor(app, id);
            enter(id, dataFor(id, input));
            app.advance(ScreenNavigator::SLIDE_DURATION);
            fake::clock().advance(VISIT);
            app.settle();
            if (count - visited <= ids.size())
                sum += memory(RESIDENT);
        }
        return sum / double(ids.size());
    };
    const double early = memoryAfter(200);
    return {{"baseline", early}, {"value", memoryAfter(1000)}};
}

QJsonObject idle(PaintedApp& app, const Json& /*input*/)
{
    constexpr auto IDLE_TIME = 10s;
    int frames = 0;
    QObject counter;
    QObject::connect(&app.window(), &QQuickWindow::frameSwapped, &counter, [&] { ++frames; });
    // Both clocks run, so that a timer on either would show. Nothing here asks for a frame.
    const auto framesIn = [&](std::chrono::milliseconds duration) {
        frames = 0;
        const auto start = fake::clock().elapsed();
        QElapsedTimer passed;
        passed.start();
        waitUntil([&] {
            fake::clock().advance(start + std::chrono::milliseconds(passed.elapsed()) -
                                  fake::clock().elapsed());
            return passed.hasExpired(duration.count());
        });
        return frames;
    };

    app.signInAs(demo::TRAVELLER);
    require(framesIn(CARDS_WAIT) > 0 && isAppQuiet(nullptr), "The explore screen did not fill");
    return {{"value", framesIn(IDLE_TIME)}};
}

} // namespace bench
