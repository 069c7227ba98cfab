// The measures and their budgets. README.md says how each is taken.
#pragma once

#include <QList>
#include <QString>

namespace bench {

struct Reading
{
    double value;
    /// 0 where the budget is for the value itself.
    double baseline = 0;
    /// What else a reader should know.
    QString note;

    [[nodiscard]] double score() const { return baseline > 0 ? value / baseline : value; }
};

struct Measure
{
    const char* name;
    const char* description;
    const char* unit;
    /// The highest score that passes.
    double budget;
    Reading (*take)();
};

[[nodiscard]] const QList<Measure>& measures();

} // namespace bench
