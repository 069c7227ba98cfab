/*
 * Runs timers and animations on a time that moves only in `advance`. Waits lie sorted by due
 * moment; the clock steps to each in turn before its action runs, so an action can queue another
 * that still falls within the same span.
 */
#include "support/VirtualClock.h"

#include <QCoreApplication>

VirtualClock::VirtualClock(QDateTime start) : _start(std::move(start))
{
    _animations.install();
}

void VirtualClock::after(std::chrono::milliseconds delay, QObject* owner, std::function<void()> action)
{
    std::erase_if(_waits, [](const auto& wait) { return !wait.second.owner; });
    _waits.emplace(_elapsed + delay, Wait{owner, std::move(action)});
}

void VirtualClock::advance(std::chrono::milliseconds duration, const std::function<void()>& afterEach)
{
    const auto end = _elapsed + duration;
    while (!_waits.empty() && _waits.begin()->first <= end) {
        auto due = _waits.extract(_waits.begin());
        moveTo(due.key());
        // Checked after the move, since events sent there may destroy the owner.
        if (!due.mapped().owner)
            continue;
        due.mapped().action();
        if (afterEach)
            afterEach();
    }
    moveTo(end);
}

void VirtualClock::moveTo(std::chrono::milliseconds moment)
{
    // Animations register with their driver through a queued call.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    // An action may itself advance the clock beyond this moment, and time must not run backwards.
    _elapsed = std::max(_elapsed, moment);
    if (_animations.isRunning())
        _animations.advance();
}

void VirtualClock::Animations::start()
{
    _startedAt = _clock._elapsed;
    QAnimationDriver::start();
}
