#include "platform/Clock.h"

#include "platform/Platform.h"

Timer::Timer(std::chrono::milliseconds delay, std::function<void()> action)
    : _delay(delay), _action(std::move(action))
{}

void Timer::start()
{
    _wait = std::make_unique<QObject>();
    Platform::clock().after(_delay, _wait.get(), [this] {
        stop();
        // The action may end this timer's holder, so it runs from a copy.
        const auto action = _action;
        action();
    });
}
