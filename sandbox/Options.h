// How a sandbox is started.
#pragma once

#include "sandbox/Demo.h"

#include <QDateTime>

#include <functional>

namespace sandbox {

struct Options
{
    /// Holds the database, the uploaded pictures and solk.ini. Made when missing.
    QString dataDir;
    /// 0 takes any free port.
    quint16 port = 0;
    /// The password of every demo account.
    QString password = demo::PASSWORD;

    bool inMemoryDatabase = false;
    int passwordRounds = 100'000;
    /// Requests hold passwords and card numbers, so only tests keep them.
    bool recordRequests = false;
    /// Dates the demo data and every new record. A test with a clock of its own passes that.
    std::function<QDateTime()> now = QDateTime::currentDateTimeUtc;

    /// Starts quickly and records its requests; the database is gone with it.
    [[nodiscard]] static Options forTests(const QString& dataDir)
    {
        return {.dataDir = dataDir, .inMemoryDatabase = true, .passwordRounds = 2, .recordRequests = true};
    }
};

} // namespace sandbox
