// Repeatable chance: the same seeds give the same throws on every machine.
#pragma once

#include <QtGlobal>

#include <initializer_list>
#include <iterator>

namespace pictures {

/// Throw once per statement, or inside braces: compilers evaluate arguments and operands in different orders.
class Dice
{
public:
    Dice(std::initializer_list<qint64> seeds)
    {
        for (const qint64 seed : seeds)
            _state = next() ^ static_cast<quint64>(seed);
    }

    [[nodiscard]] double between(double low, double high)
    {
        return low + (high - low) * static_cast<double>(next() >> 11) * 0x1p-53;
    }
    [[nodiscard]] int below(int count) { return static_cast<int>(between(0, count)); }
    [[nodiscard]] bool chance(double probability) { return between(0, 1) < probability; }

    template <typename Choices>
    [[nodiscard]] auto pick(const Choices& choices)
    {
        return choices[below(static_cast<int>(std::size(choices)))];
    }

private:
    // SplitMix64, whose output is well mixed even for neighbouring seeds.
    quint64 next()
    {
        quint64 bits = _state += 0x9e3779b97f4a7c15;
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        return bits ^ (bits >> 31);
    }

    quint64 _state = 0;
};

} // namespace pictures
