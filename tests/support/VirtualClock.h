// A clock that stands still until a test advances it. Qt Quick's animations follow it too.
#pragma once

#include "platform/Clock.h"

#include <QAnimationDriver>
#include <QPointer>

#include <map>

class VirtualClock : public Clock
{
public:
    explicit VirtualClock(QDateTime start = QDateTime::currentDateTime());

    [[nodiscard]] QDateTime now() const override { return _start.addMSecs(_elapsed.count()); }
    void after(std::chrono::milliseconds delay, QObject* owner, std::function<void()> action) override;

    [[nodiscard]] std::chrono::milliseconds elapsed() const { return _elapsed; }

    /// Moves time on, running each timer at its moment and `afterEach` after it.
    void advance(std::chrono::milliseconds duration, const std::function<void()>& afterEach = {});

private:
    struct Wait
    {
        QPointer<QObject> owner;
        std::function<void()> action;
    };

    class Animations : public QAnimationDriver
    {
    public:
        explicit Animations(const VirtualClock& clock) : _clock(clock) {}

        [[nodiscard]] qint64 elapsed() const override { return (_clock._elapsed - _startedAt).count(); }

    protected:
        void start() override;

    private:
        const VirtualClock& _clock;
        std::chrono::milliseconds _startedAt{};
    };

    void moveTo(std::chrono::milliseconds moment);

    QDateTime _start;
    std::chrono::milliseconds _elapsed{};
    std::multimap<std::chrono::milliseconds, Wait> _waits;
    Animations _animations{*this};
};
