// Everything that the routes work on.
#pragma once

#include "sandbox/Options.h"
#include "sandbox/store/Credentials.h"
#include "sandbox/store/PictureStore.h"

namespace sandbox {

[[nodiscard]] QString timeText(const QDateTime& time);

class Backend
{
public:
    /// Throws a `Refusal` when the database can't be opened.
    Backend(const Options& options, QString origin);

    [[nodiscard]] QDateTime now() const { return _now(); }
    /// The time for a new record. No two are equal, so their texts always tell which came first.
    [[nodiscard]] QString timestamp();

    const QString origin;
    Database db;
    Credentials credentials;
    PictureStore pictures;
    QString uploadPublicKey;
    QString uploadPrivateKey;

private:
    QString uploadKey(const QString& name);

    std::function<QDateTime()> _now;
    qint64 _lastTimestamp = 0;
};

} // namespace sandbox
