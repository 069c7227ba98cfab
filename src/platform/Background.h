// Runs heavy work (decoding, scaling, blurring, encoding) off the UI thread.
#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QThreadPool>

#include <functional>
#include <memory>

class Background : public QObject
{
public:
    /// Runs `work` on the thread pool and hands its result to `done` on the UI thread, unless `owner` is gone
    /// by then. `work` must touch nothing but what it holds by value.
    template <typename Work, typename Done>
    void run(QObject* owner, Work work, Done done)
    {
        // Kept in a hash on this thread: `done` and what it holds never cross to the pool.
        const quint64 job = ++_lastJob;
        auto result = std::make_shared<decltype(work())>();
        _completions.insert(job, [owner = QPointer(owner), result, done = std::move(done)]() mutable {
            if (owner)
                done(std::move(*result));
        });
        _pool.start([this, job, result, work = std::move(work)]() mutable {
            *result = work();
            QMetaObject::invokeMethod(
                this, [this, job] { complete(job); }, Qt::QueuedConnection);
        });
    }

    /// Drops `value` on the thread pool: freeing a reply of megabytes takes the UI thread too long. What it
    /// shares with the UI thread must be shared thread-safely, as Qt's implicitly shared values are.
    template <typename Value>
    void release(Value&& value)
    {
        _pool.start([dropped = std::decay_t<Value>(std::forward<Value>(value))]() mutable {
            [[maybe_unused]] const auto gone = std::move(dropped);
        });
    }

    [[nodiscard]] bool isBusy() const { return !_completions.isEmpty(); }

private:
    void complete(quint64 job) { _completions.take(job)(); }

    quint64 _lastJob = 0;
    QHash<quint64, std::function<void()>> _completions;
    QThreadPool _pool; // Last, so that it waits for its jobs while the rest is still there.
};
