// Every visit is made once without a mishap, and then again for each of its requests and each thing that can
// befall the requests from that one on.
#include "journeys/robustness/Visits.h"

#include "platform/Network.h"
#include "shell/ScreenRegistry.h"

#include <gmock/gmock.h>

namespace {

/// Long enough for alerts and lazy pictures, and for a list's first rows.
constexpr auto AFTERMATH = 1100ms;

struct Departure
{
    const char* name;
    Step leave;
    /// A screen that is left lives on until it has slid out.
    bool endsDuringSlide;
    Mishap ending;
};

void leaveByBack(Rig& rig)
{
    // Not by the key, which a spinner would stop: a screen can't count on its spinner showing.
    Main::instance().goBack();
    rig.app.settle();
}

void leaveByMenu(Rig& rig)
{
    emit Main::instance().menu()->chosen(Main::CONTACTUS);
    rig.app.settle();
}

void leaveBySignOut(Rig& rig)
{
    UserProfile::user().logout();
    Main::instance().gotoScreen(Main::LOGIN);
    rig.app.settle();
}

const Departure DEPARTURES[] = {
    {"back", leaveByBack, true, Mishap::None},
    {"the menu", leaveByMenu, false, Mishap::ServerError},
    {"a push", &Rig::pushMessage, false, Mishap::None},
    {"a sign-out", leaveBySignOut, true, Mishap::None},
};

class FaultMatrix : public testing::TestWithParam<int>
{
protected:
    /// Makes the visit and lets `afterwards` end it. The next one finds the sandbox as this one did.
    void rehearse(Mishap mishap, int spared, const std::function<void()>& afterwards = {})
    {
        SCOPED_TRACE(qPrintable(QString("%1 after %2 requests").arg(nameOf(mishap)).arg(spared)));
        rig.backend.rehearse([&] {
            rig.startOver(visit.account);
            rig.wire.setMishap(mishap, spared);
            makeVisit(mishap);
            if (afterwards)
                afterwards();
            rig.app.advance(AFTERMATH);
            rig.expectSound();
        });
    }

    void makeVisit(Mishap mishap)
    {
        Main::instance().gotoScreen(visit.screen, visit.data ? visit.data(rig) : ScreenData());
        EXPECT_EQ(App::screen(), visit.screen);
        rig.app.settle();
        rig.finishSlides();
        for (const Step& step : visit.steps) {
            if (mishap == Mishap::Stall && rig.wire.hasStruck())
                return;
            if (rig.wire.hasStruck())
                rig.expectSound();
            rig.watchdog.beginIntent();
            try {
                if (areSpinnersBlocked)
                    NativeDialogs::holdBlock(SpinnerBlock::CITY_PAGING);
                step(rig);
                if (areSpinnersBlocked)
                    NativeDialogs::liftBlock(SpinnerBlock::CITY_PAGING);
            } catch (const std::runtime_error&) {
                if (!rig.wire.hasStruck())
                    throw;
            }
            rig.finishSlides();
        }
    }

    void timeOut()
    {
        // A chain of requests times out link by link.
        rig.app.advance(Network::DEFAULT_IDLE_TIMEOUT);
        rig.expectSound();
        rig.wire.setMishap(Mishap::None);
        rig.app.advance(Network::DEFAULT_IDLE_TIMEOUT * (Platform::network().pendingCount() > 0));
        EXPECT_EQ(Platform::network().pendingCount(), 0);
    }

    void depart(const Departure& departure)
    {
        SCOPED_TRACE(std::string("left by ") + departure.name);
        rig.wire.setMishap(Mishap::None);
        departure.leave(rig);
        // Other seeds try each way out with the other timing too.
        if (departure.endsDuringSlide == (chosenSeed() % 2 == 1))
            rig.finishSlides();
        const bool isSignedOut = !UserProfile::user().isSignedIn() && visit.account;
        rig.wire.setMishap(departure.ending);
        rig.wire.release();
        rig.app.settle();
        rig.expectSound();
        if (isSignedOut)
            expectNothingOfTheUser();
    }

    static void expectNothingOfTheUser()
    {
        const UserProfile& user = UserProfile::user();
        EXPECT_EQ(user.id + user.friend_id + user.friend_state + user.email + user.image, "");
        EXPECT_EQ(user.trips.size() + user.bookings.size() + user.messages.size(), 0);
    }

    const Visit& visit = visits()[GetParam()];
    Rig rig{chosenSeed()};
    bool areSpinnersBlocked = false;
};

TEST_P(FaultMatrix, Survives)
{
    int requests = 0;
    rehearse(Mishap::None, 0, [&] { requests = rig.wire.requestCount(); });
    ASSERT_GE(requests, visit.requests);

    using enum Mishap;
    const Mishap failures[] = {ServerError, Unreachable, Unauthorized, LostReply};
    for (int spared = 0; spared < visit.requests; ++spared) {
        // Neighbouring requests share the kinds of failure out between them.
        const Mishap failure = failures[(chosenSeed() + GetParam() + spared) % std::size(failures)];
        for (const Mishap mishap : {failure, Nonsense, MembersDropped, MembersNulled, MembersRetyped})
            rehearse(mishap, spared);
        rehearse(Stall, spared, [this] { timeOut(); });
        for (const Departure& departure : DEPARTURES)
            rehearse(Stall, spared, [&] { depart(departure); });
    }

    // As while a city's pages load: no spinner catches the second of two taps.
    SCOPED_TRACE("without spinners");
    areSpinnersBlocked = true;
    rehearse(None, 0);
}

INSTANTIATE_TEST_SUITE_P(, FaultMatrix, testing::Range(0, int(visits().size())),
                         [](const auto& info) { return visits()[info.param].name; });

TEST(Visits, CoverEveryRegisteredScreen)
{
    for (const ScreenEntry& entry : screenRegistry())
        EXPECT_THAT(visits(), testing::Contains(testing::Field(&Visit::screen, entry.id)))
            << qPrintable(entry.id);
}

} // namespace
