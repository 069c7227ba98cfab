// Reads time and memory, and sums samples up. Times are in milliseconds, memory in MiB.
#pragma once

#include <QFile>
#include <QList>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <stdexcept>

namespace bench {

/// What another load on the machine distorts least goes first.
enum class Time : clockid_t {
    // This clock belongs to the thread that reads it, so it has to be read on the UI thread
    // itself. Like the next one it counts processor time and stands still while the thread sleeps;
    // waiting shows on Wall alone.
    UiThread = CLOCK_THREAD_CPUTIME_ID,
    AllThreads = CLOCK_PROCESS_CPUTIME_ID,
    Wall = CLOCK_MONOTONIC,
};

[[nodiscard]] inline double now(Time time)
{
    timespec reading{};
    clock_gettime(clockid_t(time), &reading);
    // The sum is taken in whole nanoseconds and turned into a fraction last: 2 s and 500,000 ns
    // give 2000.5.
    const auto sum = std::chrono::seconds(reading.tv_sec) + std::chrono::nanoseconds(reading.tv_nsec);
    return std::chrono::duration<double, std::milli>(sum).count();
}

template <typename Action>
[[nodiscard]] double timed(Time time, const Action& action)
{
    const double start = now(time);
    action();
    return now(time) - start;
}

/// Ends the benchmark unless what is being measured has really happened.
inline void require(bool holds, const QString& complaint)
{
    if (!holds)
        throw std::runtime_error(complaint.toStdString());
}

constexpr const char* RESIDENT = "VmRSS:";
constexpr const char* PEAK_RESIDENT = "VmHWM:";

[[nodiscard]] inline double memory(const char* kind, const QString& process = "self")
{
    constexpr double KIB_PER_MIB = 1024;
    QFile status("/proc/" + process + "/status");
    require(status.open(QIODevice::ReadOnly), "Can't read " + status.fileName());
    // `simplified` turns tabs and line breaks into single spaces, so the figure is the word after
    // its label. "VmRSS: 204800 kB" gives 200.
    const QByteArrayList words = status.readAll().simplified().split(' ');
    require(words.contains(kind), status.fileName() + " has no " + kind);
    return words.at(words.indexOf(kind) + 1).toDouble() / KIB_PER_MIB;
}

using Samples = QList<double>;

[[nodiscard]] inline double percentile(Samples samples, int percent)
{
    require(!samples.isEmpty(), "Nothing was measured");
    std::ranges::sort(samples);
    // The division rounds down, so the result is a sample that was really taken: of 50 samples the
    // median is the one at index 24. The paging trial relies on this when it uses a median as a
    // key.
    return samples.at((samples.size() - 1) * percent / 100);
}

[[nodiscard]] inline double best(const Samples& samples)
{
    return percentile(samples, 0);
}

[[nodiscard]] inline double median(const Samples& samples)
{
    return percentile(samples, 50);
}

} // namespace bench
