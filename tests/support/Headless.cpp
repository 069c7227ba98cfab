/*
 * Sets up a Qt application for tests and pumps its event loop, either once or until a condition
 * holds.
 */
#include "support/Headless.h"

#include <QDeadlineTimer>
#include <QTimer>

Headless::Headless(int& argc, char** argv)
{
    // The environment must be complete before the application is constructed, since Qt picks its
    // platform plugin then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("LC_ALL", "C.UTF-8");
    for (const char* folder : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
        qputenv(folder, _home.path().toLocal8Bit());
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    _application = std::make_unique<QGuiApplication>(argc, argv);
}

bool waitUntil(const std::function<bool()>& condition)
{
    using namespace std::chrono_literals;
    const QDeadlineTimer deadline(30s);
    // Wakes the blocking wait below every 5 ms, so that the condition and the deadline are checked
    // even when no other event comes.
    QTimer wakeUp;
    wakeUp.start(5ms);
    for (flushEvents(); !condition(); flushEvents()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

void flushEvents()
{
    QCoreApplication::processEvents();
    // Processing events alone leaves out objects given to deleteLater, so their deletion is asked
    // for explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
