/*
 * Opens the database, makes sure that the upload keys exist, and hands out strictly rising
 * timestamps.
 */
#include "sandbox/store/Backend.h"

namespace sandbox {

QString timeText(const QDateTime& time)
{
    return time.toUTC().toString(Qt::ISODateWithMs);
}

Backend::Backend(const Options& options, QString origin)
    : origin(std::move(origin)), credentials(db, options.passwordRounds),
      pictures(options.dataDir + "/pictures"), _now(options.now)
{
    // The keys are read from a table, so the database has to be open before `uploadKey` runs.
    db.open(options.inMemoryDatabase ? ":memory:" : options.dataDir + "/sandbox.sqlite");
    uploadPublicKey = uploadKey("upload public key");
    uploadPrivateKey = uploadKey("upload private key");
}

QString Backend::timestamp()
{
    // If the clock stands still or goes back, the last value plus one is used: after 1000, a clock
    // at 990 gives 1001.
    _lastTimestamp = std::max(now().toMSecsSinceEpoch(), _lastTimestamp + 1);
    return timeText(QDateTime::fromMSecsSinceEpoch(_lastTimestamp, Qt::UTC));
}

QString Backend::uploadKey(const QString& name)
{
    constexpr int KEY_LENGTH = 20;
    db.run("INSERT OR IGNORE INTO secrets VALUES (?, ?)", {name, randomText(KEY_LENGTH)});
    return db.row("SELECT value FROM secrets WHERE name = ?", {name}).text("value");
}

} // namespace sandbox
