/*
 * Takes the benchmark's readings and pairs them with their budgets. A measure either launches
 * whole programs or runs named trials in processes of their own, while a TestBackend in this
 * process serves their data. Samples from repeated rounds are boiled down to a value and, for most
 * measures, a baseline, and the ratio of the two is held against the budget. The launches are made
 * on first demand and shared, so the first measure that needs them takes longer. The table at the
 * end ties the names to the functions.
 */
#include "bench/Measures.h"

#include "bench/Meters.h"
#include "bench/Processes.h"
#include "bench/Setup.h"
#include "model/city/CityNavigationManager.h"
#include "support/HugeTexts.h"

namespace bench {
namespace {

constexpr int LAUNCHES = 50;
constexpr int REPETITIONS = 5;

struct Launches
{
    double appTime;
    double baselineTime;
    double baselineMemory;
};

/// Taken once, for the three measures that go by B.
const Launches& launches()
{
    // A static local is initialised once, so the launches are not repeated however many measures
    // ask. If one throws, nothing is stored and the next call starts over.
    static const Launches result = [] {
        const TestBackend backend;
        // This gives "500x960". Without it the app would shrink to fit a small screen, and its
        // window would differ from the baseline's.
        const QString size = QString("%1x%2").arg(WINDOW.width()).arg(WINDOW.height());
        Samples appTimes;
        Samples baselineTimes;
        Samples baselineMemory;
        // Baseline and app take turns, so a slow spell of the machine falls on both rather than on
        // one.
        for (int round = 0; round < LAUNCHES; ++round) {
            const Launch baseline = launch("solk-bench-baseline");
            baselineTimes << baseline.timeToFirstFrame;
            baselineMemory << baseline.peakMemory;
            appTimes << launch("solk", {"--config", backend.settingsPath(), "--size", size}).timeToFirstFrame;
        }
        // Other load can only lengthen a launch, so the shortest time is the least disturbed.
        // Memory can err either way, hence the median.
        return Launches{best(appTimes), best(baselineTimes), median(baselineMemory)};
    }();
    return result;
}

/// The server's records that screens are opened with.
QJsonObject demoRecords(TestBackend& backend)
{
    const auto get = [&](const QString& path) {
        return backend.call(demo::TRAVELLER.email, "GET", path).json;
    };
    const QString host = QString("friends/%1").arg(demo::FRIEND.friendId);
    const QJsonArray bookings =
        get(QString("users/%1/bookings").arg(demo::TRAVELLER.userId))["bookings"].toArray();
    const auto unpaid = std::find_if(bookings.begin(), bookings.end(), [](const QJsonValue& booking) {
        return booking["id"] == demo::UNFINISHED_TRIP.id;
    });
    // The trials look the records up by these three keys, so a renamed key must change there too.
    return {{"friend", get(host)["friend"]}, {"tip", get(host + "/tips")[0]}, {"booking", *unpaid}};
}

Reading trialReading(const QString& name, TestBackend& backend)
{
    const QJsonObject figures = runTrial(name, backend, demoRecords(backend));
    // A missing figure reads as 0. A trial that gives no "baseline" is therefore scored by its
    // value alone, as with "idle".
    return {figures["value"].toDouble(), figures["baseline"].toDouble()};
}

Reading trialReading(const QString& name)
{
    // A backend of its own keeps what one trial stores from reaching the next.
    TestBackend backend;
    return trialReading(name, backend);
}

Reading startUp()
{
    return {launches().appTime, launches().baselineTime};
}

Reading mainRoadMemory()
{
    Samples peaks;
    // The peak of a process never falls, so each sample needs a new process, which `runTrial`
    // starts.
    for (int round = 0; round < REPETITIONS; ++round)
        peaks << trialReading("mainRoad").value;
    return {median(peaks), launches().baselineMemory};
}

/// The best of each step's stalls over the rounds, longest first.
QList<std::pair<double, QString>> rankedStalls(const QString& trial, bool hugeTexts)
{
    QMap<QString, Samples> stalls;
    for (int round = 0; round < REPETITIONS; ++round) {
        TestBackend backend;
        // The trial inflates its records itself: they would be too long for its command line.
        if (hugeTexts)
            huge::serve(backend, {});
        const QJsonObject figures = runTrial(trial, backend, demoRecords(backend));
        // The keys are the steps: the ids of the screens, and "photo" or "save" for the extra step
        // of the trial.
        for (const QString& step : figures.keys())
            stalls[step] << figures[step].toDouble();
    }
    QList<std::pair<double, QString>> ranking;
    for (const auto& [step, samples] : stalls.asKeyValueRange())
        ranking.append({best(samples), step});
    // Pairs compare by time first, so this puts the longest stall in front; equal times are
    // ordered by step.
    std::ranges::sort(ranking, std::greater());
    return ranking;
}

/// The steps that stalled longest, and then those named in `also`.
QString longestSteps(const QList<std::pair<double, QString>>& ranking, const QStringList& also = {})
{
    constexpr int NAMED = 6;
    QStringList longest;
    // `first` needs at least that many entries, so a trial has to report six steps or more.
    for (const auto& [time, step] : ranking.first(NAMED))
        longest << QString("%1 %2").arg(step).arg(qRound(time));
    QStringList named;
    // A step from `also` is listed here even if it is among the longest already, and then shows
    // twice.
    for (const auto& [time, step] : ranking) {
        if (also.contains(step))
            named << QString("%1 %2").arg(step).arg(qRound(time));
    }
    return longest.join(", ") + (named.isEmpty() ? "" : " ... " + named.join(", "));
}

Reading longestStall()
{
    const QList<std::pair<double, QString>> ranking = rankedStalls("stalls", false);
    // The yardstick is the baseline's start time: with a budget of 1, no stall may outlast it.
    return {ranking.first().first, launches().baselineTime, longestSteps(ranking, {"photo"})};
}

Reading hugeTextStall()
{
    const QList<std::pair<double, QString>> ranking = rankedStalls("hugeTexts", true);
    return {ranking.first().first, launches().baselineTime, longestSteps(ranking, {"save"})};
}

/// Each time that a city is paged through, it holds the next of `counts` Local Friends, round and round. They
/// are the demo's own, over and over.
void serveFriends(TestBackend& backend, const QList<int>& counts)
{
    struct Progress
    {
        int cities = 0;
        int served = 0;
    };
    constexpr int PAGE = CityNavigationManager::FRIENDS_PER_PAGE;
    // The models are fetched before the rewrite is in place, since afterwards this request would
    // get the made-up pages.
    const QJsonArray models =
        backend.call("", "GET", QString("friends?city_id=") + demo::HOME_CITY_SLUG).json["friends"].toArray();
    backend.rewrite({"GET", "/friends$"},
                    [=, at = std::make_shared<Progress>()](sandbox::Response& response) {
                        QJsonArray page;
                        while (at->served < counts.at(at->cities % counts.size()) && page.size() < PAGE) {
                            QJsonObject record = models[at->served % models.size()].toObject();
                            // Counting up gives each friend of a city a distinct id, although the
                            // records repeat. It also moves `served` on, so the model must be
                            // picked before.
                            record["id"] = ++at->served;
                            page << record;
                        }
                        // A short page ends the city and resets `served` for the next. If the
                        // count is a multiple of PAGE, an empty page does this, so the client has
                        // to ask until a page comes up short.
                        if (page.size() < PAGE)
                            *at = {.cities = at->cities + 1};
                        response = sandbox::jsonResponse(QJsonObject{{"friends", page}});
                    });
}

Reading paging()
{
    TestBackend backend;
    // The list is ten cities of 500 and one of 5000, in the order in which the trial loads them.
    // If either side changes its order or its repeats, the trial's check of the count fails.
    serveFriends(backend, QList<int>(MANY_FRIENDS / FEW_FRIENDS, FEW_FRIENDS) << MANY_FRIENDS);
    return trialReading("paging", backend);
}

Reading chatLine()
{
    QMap<QString, Samples> few;
    QMap<QString, Samples> many;
    const auto sample = [](int count, QMap<QString, Samples>& costs) {
        constexpr demo::Account HOST = demo::UNFINISHED_HOST;
        constexpr int LENGTHS = 9;
        TestBackend backend;
        for (int number = 0; number < count; ++number) {
            // Senders alternate and the bodies cycle through nine lengths. As 2 and 9 share no
            // factor, all 18 pairings occur within 18 messages, so even the conversation of 20 has
            // them all.
            backend.call((number % 2 ? HOST : demo::TRAVELLER).email, "POST", "messages",
                         {{"user_id", demo::TRAVELLER.userId},
                          {"friend_id", HOST.friendId},
                          {"body", "Hello" + QString(" and so on").repeated(number % LENGTHS)}});
        }
        // The trial uses the count to check at its end that the conversation is whole.
        const QJsonObject figures =
            runTrial("chat", backend, {{"count", count}, {"friend_id", HOST.friendId}});
        for (const QString& way : figures.keys())
            costs[way] << figures[way].toDouble();
    };
    for (int round = 0; round < REPETITIONS; ++round) {
        sample(20, few);
        sample(2000, many);
    }

    const Reading sent{median(many["sent"]), median(few["sent"])};
    const Reading received{median(many["received"]), median(few["received"])};
    // The budget applies to the worse of the two ratios, and the note shows both, so a good one
    // can't hide a bad one.
    Reading worse = std::ranges::max(sent, received, {}, &Reading::score);
    worse.note = QString::asprintf("sent x%.2f, received x%.2f", sent.score(), received.score());
    return worse;
}

} // namespace

const QList<Measure>& measures()
{
    // A budget of 2.5 lets the app take two and a half times the baseline. "idle" has no baseline,
    // so its 0 means that a single frame fails it.
    static const QList<Measure> all = {
        {"start", "process start to first frame : B", "ms", 2.5, startUp},
        {"memory", "peak memory, sign-in to paid booking : B", "MiB", 4, mainRoadMemory},
        {"stall", "longest stall of the UI thread : B's start", "ms", 1, longestStall},
        {"texts", "longest stall, huge texts : B's start", "ms", 1, hugeTextStall},
        {"scroll", "95% frame time, 30 cards : plain Flickable", "ms", 3,
         [] { return trialReading("scroll"); }},
        {"idle", "frames in 10 idle seconds", "", 0, [] { return trialReading("idle"); }},
        {"visits", "memory after 1,000 visits : 200", "MiB", 1.05, [] { return trialReading("visits"); }},
        {"paging", "paging and filtering 5,000 : 500", "ms", 12, paging},
        {"chat", "a line added to 2,000 messages : 20", "ms", 3, chatLine},
    };
    return all;
}

} // namespace bench
