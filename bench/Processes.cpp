/*
 * Runs the programs being measured as child processes and gathers what they report. Both entry
 * points wait in an event loop, so this process can go on serving the sandbox meanwhile. That wait
 * ends alike on success, on an early exit and on the time limit, so each caller checks afterwards
 * what it got. A launch is judged by the child's log, a trial by its JSON and exit status.
 */
#include "bench/Processes.h"

#include "bench/Meters.h"

#include <QEventLoop>
#include <QJsonDocument>
#include <QProcess>
#include <QTimer>

namespace bench {
namespace {

using namespace std::chrono_literals;

constexpr auto LAUNCH_LIMIT = 30s;
constexpr auto TRIAL_LIMIT = 20min;

/// Handles events until the process ends, `isDone` holds on its standard error or `limit` is reached.
void run(QProcess& process, const QString& program, const QStringList& arguments,
         std::chrono::milliseconds limit, const std::function<bool()>& isDone = {})
{
    QEventLoop loop;
    QTimer::singleShot(limit, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    // With the loop as context, the connection ends when `run` returns, before the captured
    // `isDone` goes out of scope.
    QObject::connect(&process, &QProcess::readyReadStandardError, &loop, [&] {
        if (isDone && isDone())
            loop.quit();
    });
    process.start(QCoreApplication::applicationDirPath() + '/' + program, arguments);
    require(process.waitForStarted(), program + " did not start");
    loop.exec();
}

} // namespace

Launch launch(const QString& program, const QStringList& arguments)
{
    // Qt Quick reports its frames itself, so the program needs no hook.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_LOGGING_RULES", "qt.scenegraph.time.renderloop=true");
    environment.insert("QT_FORCE_STDERR_LOGGING", "1");
    QProcess process;
    process.setProcessEnvironment(environment);

    QByteArray log;
    const auto hasPainted = [&] {
        // Each read empties the pipe, so the log is kept whole. A message split between two reads
        // is still found, and asking again later gives the same answer.
        return (log += process.readAllStandardError()).contains("Frame rendered");
    };
    const double time =
        timed(Time::Wall, [&] { run(process, program, arguments, LAUNCH_LIMIT, hasPainted); });
    require(hasPainted(), program + " painted nothing: " + log);

    // The memory is read while the child lives, as its /proc entry has no such figures once it has
    // ended.
    const Launch result{time, memory(PEAK_RESIDENT, QString::number(process.processId()))};
    process.kill();
    process.waitForFinished();
    return result;
}

QJsonObject runTrial(const QString& name, const TestBackend& backend, QJsonObject input)
{
    input["settings"] = backend.settingsPath();
    QProcess process;
    run(process, "solk-bench-trial", {name, QJsonDocument(input).toJson(QJsonDocument::Compact)},
        TRIAL_LIMIT);

    const QByteArray output = process.readAllStandardOutput();
    const QJsonDocument figures = QJsonDocument::fromJson(output);
    // A trial cut off by the limit has printed no complete object, so it fails here too, and
    // QProcess kills it when destroyed.
    require(figures.isObject() && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
            "The trial \"" + name + "\" failed: " + output + process.readAllStandardError());
    return figures.object();
}

} // namespace bench
