// The app's only source of time, so that tests can advance it instead of sleeping.
#pragma once

#include <QDateTime>
#include <QObject>

#include <chrono>
#include <functional>
#include <memory>

using namespace std::chrono_literals;

class Clock
{
public:
    virtual ~Clock() = default;

    [[nodiscard]] virtual QDateTime now() const = 0;

    /// Runs `action` once, `delay` from now, unless `owner` is gone by then.
    virtual void after(std::chrono::milliseconds delay, QObject* owner, std::function<void()> action) = 0;
};

/// A one-shot timer that can be stopped and restarted. Keep it as a member: it stops with its holder.
class Timer
{
public:
    Timer(std::chrono::milliseconds delay, std::function<void()> action);

    /// Starts the wait afresh, also when one is under way.
    void start();
    void stop() { _wait.reset(); }
    [[nodiscard]] bool isRunning() const { return _wait != nullptr; }

private:
    std::chrono::milliseconds _delay;
    std::function<void()> _action;
    std::unique_ptr<QObject> _wait;
};
