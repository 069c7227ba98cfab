// Runs heavy work (decoding, scaling, blurring, encoding, parsing) off the UI thread, and frees what is large
// there.
#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QThread>
#include <QThreadPool>

#include <atomic>

#include <functional>
#include <memory>

class Background : public QObject
{
public:
    Background()
    {
        // Freeing many large blocks at once, on several threads, would have the UI thread queue behind all of
        // them whenever it needs the system's lock of the address space itself.
        _releases.setMaxThreadCount(1);
        _current = this;
    }
    ~Background() override { _current = nullptr; }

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

    /// Drops `value` on the thread pool when called on the UI thread, since freeing a reply of megabytes
    /// takes it too long; elsewhere, or once the pool takes no more work, drops it at once. What it shares
    /// with the UI thread must be shared thread-safely, as Qt's implicitly shared values are.
    template <typename Value>
    static void release(Value value)
    {
        Background* background = _current;
        if (background && QThread::currentThread() == background->thread()) {
            background->_releases.start([dropped = std::move(value)]() mutable {
                [[maybe_unused]] const auto gone = std::move(dropped);
            });
        }
    }

    [[nodiscard]] bool isBusy() const { return !_completions.isEmpty(); }

private:
    void complete(quint64 job) { _completions.take(job)(); }

    /// Read on any thread, by what is dropped there.
    static inline std::atomic<Background*> _current = nullptr;
    quint64 _lastJob = 0;
    QHash<quint64, std::function<void()>> _completions;
    // Last, so that they wait for their jobs while the rest is still there.
    QThreadPool _releases;
    QThreadPool _pool;
};
