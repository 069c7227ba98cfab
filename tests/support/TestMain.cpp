// The main function of every test program. Any Qt or QML warning fails the test it happens in.
#include "support/Headless.h"

#include <gmock/gmock.h>

#if defined(__SANITIZE_ADDRESS__)
#include <QDir>
#include <sanitizer/lsan_interface.h>

#include <thread>
#endif

namespace {

/// What Qt 6.4's web engine says of itself when it starts, here without a graphics card.
bool isWebEngineNotice(const QString& message)
{
    return message.startsWith(u"No suitable graphics backend found") ||
           (message.startsWith(u"QWebEngine") && message.endsWith(u"You should not use it as a QML type."));
}

void failOnWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const std::string line = qFormatLogMessage(type, context, message).toStdString();
    if (type == QtDebugMsg || type == QtInfoMsg || isWebEngineNotice(message))
        std::cerr << line << '\n';
    else
        ADD_FAILURE() << "Unexpected warning: " << line;
}

} // namespace

#if defined(__SANITIZE_ADDRESS__)
namespace {

/// The threads of a pool end on their own, a moment after the pool has let them go, and a leak check can
/// crash on a thread that is halfway gone. Waits until the number of threads has held for a moment.
void awaitSteadyThreads()
{
    constexpr auto MOMENT = std::chrono::milliseconds(100);
    constexpr int MOST_MOMENTS = 30;
    const auto threads = [] {
        return QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
    };
    for (qsizetype moment = 0, before = -1; moment < MOST_MOMENTS; ++moment) {
        const qsizetype now = threads();
        if (now == before)
            return;
        before = now;
        std::this_thread::sleep_for(MOMENT);
    }
}

} // namespace

/// Until the application object has gone, fontconfig's caches look lost to the leak check. A program that
/// needs more defines its own list.
extern "C" __attribute__((weak)) const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}
#endif

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    const Headless application(argc, argv);
    const QtMessageHandler previous = qInstallMessageHandler(failOnWarning);
    const int status = RUN_ALL_TESTS();
    qInstallMessageHandler(previous);
#if defined(__SANITIZE_ADDRESS__)
    // Each test has ended its app. Once the application object goes, the global thread pool ends its threads
    // too, so the check runs here, where every thread is still.
    awaitSteadyThreads();
    __lsan_do_leak_check();
#endif
    return status;
}
