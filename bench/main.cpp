// solk-bench: takes the measures that its arguments name, or all, and holds each against its budget.
#include "bench/Measures.h"
#include "bench/Meters.h"
#include "support/Headless.h"

#include <cstdio>

namespace {

// Scripts can tell a missed budget, 1, from a benchmark that could not be carried out, 2.
constexpr int BUDGET_MISSED = 1;
constexpr int NOT_MEASURED = 2;

QList<bench::Measure> chosenMeasures(const QStringList& names)
{
    QList<bench::Measure> chosen;
    for (const QString& name : names) {
        const auto found = std::ranges::find(bench::measures(), name, &bench::Measure::name);
        // Names are checked before the first measure is taken, so a misspelt one fails at once
        // rather than after minutes of work.
        bench::require(found != bench::measures().end(), "There is no measure \"" + name + '"');
        chosen << *found;
    }
    return names.isEmpty() ? bench::measures() : chosen;
}

/// False when the budget is missed.
bool report(const bench::Measure& measure)
{
    const bench::Reading reading = measure.take();
    const bool isMet = reading.score() <= measure.budget;
    const QString figures = reading.baseline > 0 ? QString::asprintf("%.2f : %.2f %s", reading.value,
                                                                     reading.baseline, measure.unit)
                                                 : QString::number(reading.value);
    std::printf("%-7s %-43s %-21s %6.2f %6.2f  %s\n", measure.name, measure.description, qPrintable(figures),
                reading.score(), measure.budget, isMet ? "met" : "MISSED");
    if (!reading.note.isEmpty())
        std::printf("%9s %s\n", "", qPrintable(reading.note));
    // Output to a pipe is buffered, and the next measure may take long, so each line is pushed out
    // as it is ready.
    std::fflush(stdout);
    return isMet;
}

} // namespace

int main(int argc, char** argv)
try {
    const Headless application(argc, argv);
    const QList<bench::Measure> chosen = chosenMeasures(QCoreApplication::arguments().mid(1));
    std::printf("%-51s %-21s %6s %6s\n", "measure", "figures", "ratio", "budget");
    // `count_if` reports on every chosen measure, so a missed budget does not stop the others. An
    // exception does, and leads to NOT_MEASURED, with the lines already printed left standing.
    return std::ranges::count_if(chosen, report) == chosen.size() ? EXIT_SUCCESS : BUDGET_MISSED;
} catch (const std::exception& failure) {
    std::fprintf(stderr, "solk-bench: %s\n", failure.what());
    return NOT_MEASURED;
}
