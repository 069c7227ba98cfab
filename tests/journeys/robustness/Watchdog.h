// Watches a running app for what must never happen, whatever the user and the network do. Crashes, sanitizer
// reports and warnings fail a test by themselves.
#pragma once

#include "journeys/robustness/Wire.h"
#include "support/App.h"

/// What is typed into the inputs that take secrets, beside `demo::PASSWORD` and the card numbers.
inline const QString SECURITY_CODE = "7391";

class Watchdog
{
    Q_DISABLE_COPY_MOVE(Watchdog)

public:
    /// Turns the app's debug log on, and reads along.
    Watchdog(App& app, Wire& wire, const DeviceStorage& storage);
    ~Watchdog();

    /// The user wants something new. Both taps of a double tap are one intent.
    void beginIntent() { ++_intent; }

    /// Looks at the screen, the log and the stores. Gives a spinner that has no request time to go.
    void inspect();
    void inspectFiles();
    /// What has been found since the last call.
    [[nodiscard]] QStringList takeFindings() { return std::exchange(_findings, {}); }

    /// The bookings, payments and other orders that the server has taken, whose path ends that way.
    [[nodiscard]] qsizetype orderCount(const QString& pathEnd) const;

private:
    /// A request that must not be sent twice.
    struct Order
    {
        std::shared_ptr<const Exchange> exchange;
        QPointer<QObject> screen;
        int intent;
    };

    void onSent(const std::shared_ptr<const Exchange>& exchange);
    void inspectSpinner();
    void searchForSecrets(const QString& place, const QByteArray& content);

    App& _app;
    Wire& _wire;
    const DeviceStorage& _storage;
    QSet<QByteArray> _secrets;
    QList<Order> _orders;
    int _intent = 0;
    QStringList _findings;
};
