// Data stays held until it is replaced, so any screen can be handed what was meant for another.
#include "journeys/robustness/Visits.h"

#include "shell/ScreenRegistry.h"

#include <gtest/gtest.h>

namespace {

// One test for each type that `ScreenData` can hold, so a new type gets its test without a change
// here.
constexpr int ALTERNATIVES = std::variant_size_v<ScreenData>;

ScreenData emptied(const ScreenData& data)
{
    // Only the type of the argument counts. `ChatVO` is built from an empty `Json`, the others by
    // default.
    const auto empty = []<typename Data>(const Data&) -> ScreenData {
        if constexpr (std::is_same_v<Data, ChatVO>)
            return ChatVO(Json());
        else
            return Data();
    };
    return std::visit(empty, data);
}

void openEveryScreen(Rig& rig, const ScreenData& data, quint32 turn)
{
    // Successive turns change the user: turn 2 is the pending friend, turn 3 a visitor, turn 4 the
    // traveller again.
    const demo::Account* const accounts[] = {&demo::TRAVELLER, &demo::FRIEND, &demo::PENDING, nullptr};
    const demo::Account* account = accounts[turn % std::size(accounts)];
    SCOPED_TRACE(account ? account->email : "a visitor");

    rig.startOver(account);
    for (const ScreenEntry& entry : screenRegistry()) {
        SCOPED_TRACE(qPrintable(entry.id));
        // The tap on the screen before may have led here already, raised an alert or changed who
        // is signed in.
        if (App::screen() == entry.id || App::dialogs().isAlertVisible() ||
            UserProfile::user().isSignedIn() != bool(account))
            rig.startOver(account);
        Main::instance().gotoScreen(entry.id, data);
        rig.app.settle();
        rig.finishSlides();
        rig.expectSound();

        // Most screens have their main button here.
        rig.watchdog.beginIntent();
        rig.app.tapAt(scene::stageRect(rig.app.window().contentItem()).bottomRight() - QPointF(250, 35));
        // Gives an alert set off by the tap time to show, so that the next round can see it.
        rig.app.advance(NativeDialogs::ALERT_DELAY);
        rig.expectSound();
    }
}

using AnyData = testing::TestWithParam<int>;

TEST_P(AnyData, OpensEveryScreen)
{
    Rig rig(chosenSeed());
    const ScreenData filled = filledScreenData(rig).value(GetParam());
    // Past the end of the list, `value` gives a default `ScreenData` with index 0, which fails
    // here instead of testing the first type twice.
    ASSERT_EQ(filled.index(), GetParam());
    openEveryScreen(rig, filled, chosenSeed() + GetParam());
    SCOPED_TRACE("emptied");
    // The next turn, so the emptied data meets a different user than the filled data did.
    openEveryScreen(rig, emptied(filled), chosenSeed() + GetParam() + 1);
}

INSTANTIATE_TEST_SUITE_P(, AnyData, testing::Range(0, ALTERNATIVES));

} // namespace
