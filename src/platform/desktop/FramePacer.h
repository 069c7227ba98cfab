// Steps every animation at a fixed rate, and not at all while none runs. Make one before the first window.
#pragma once

#include <QAnimationDriver>
#include <QTimer>

class FramePacer : public QAnimationDriver
{
public:
    explicit FramePacer(int framesPerSecond)
    {
        // Qt Quick's threaded loop would step animations itself, at the display's rate.
        qputenv("QSG_RENDER_LOOP", "basic");
        _tick.setInterval(std::chrono::milliseconds(std::chrono::seconds(1)) / framesPerSecond);
        _tick.setTimerType(Qt::PreciseTimer);
        connect(&_tick, &QTimer::timeout, this, &FramePacer::advance);
        connect(this, &QAnimationDriver::started, &_tick, qOverload<>(&QTimer::start));
        connect(this, &QAnimationDriver::stopped, &_tick, &QTimer::stop);
        install();
    }

private:
    QTimer _tick;
};
