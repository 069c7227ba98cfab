// The app's only source of chance, so that tests can fix it.
#pragma once

#include <QRandomGenerator>

#include <algorithm>

class Random
{
public:
    virtual ~Random() = default;

    /// Uniform in [0, 1).
    [[nodiscard]] virtual double fraction() = 0;

    /// Uniform in [0, count).
    [[nodiscard]] int below(qsizetype count) { return int(fraction() * double(count)); }

    template <typename List>
    void shuffle(List& list)
    {
        for (qsizetype count = std::ssize(list); count > 1; --count)
            std::iter_swap(list.begin() + (count - 1), list.begin() + below(count));
    }
};

class SeededRandom : public Random
{
public:
    explicit SeededRandom(quint32 seed) : _generator(seed) {}

    double fraction() override { return _generator.generateDouble(); }

private:
    QRandomGenerator _generator;
};
