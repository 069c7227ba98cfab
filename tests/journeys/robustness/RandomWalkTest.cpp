// 10,000 random steps through the signed-in app, in walks that can run side by side.
#include "journeys/robustness/Walker.h"

#include <gtest/gtest.h>

namespace {

constexpr int WALKS = 10;
constexpr int STEPS_PER_WALK = 1000;
/// Half of the 30 that some control leads to. Each role reaches a different 20 to 25.
constexpr int FEWEST_SCREENS = 15;

using RandomWalk = testing::TestWithParam<int>;

TEST_P(RandomWalk, BreaksNothing)
{
    const demo::Account accounts[] = {demo::TRAVELLER, demo::FRIEND, demo::PENDING};
    Walker walker(accounts[GetParam() % std::size(accounts)], chosenSeed() * WALKS + GetParam());
    walker.walk(STEPS_PER_WALK);
    std::cout << "Walk " << qHash(walker.trail().join('\n'), 0) << " saw " << walker.screensSeen().size()
              << " screens, booked " << walker.bookings() << " times and paid " << walker.payments()
              << " times\n";
    if (HasFailure())
        return;

    EXPECT_GE(walker.screensSeen().size(), FEWEST_SCREENS);
    EXPECT_GT(walker.bookings(), 0);
    EXPECT_GT(walker.payments(), 0);
}

INSTANTIATE_TEST_SUITE_P(, RandomWalk, testing::Range(0, WALKS));

TEST(RandomWalks, WithOneSeedAreAlike)
{
    const auto trail = [] {
        Walker walker(demo::TRAVELLER, chosenSeed());
        walker.walk(100);
        return walker.trail();
    };
    EXPECT_EQ(trail(), trail());
}

} // namespace
