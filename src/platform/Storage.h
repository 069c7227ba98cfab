// What the app keeps on the device: small named stores, and the one protected password.
#pragma once

#include <QJsonObject>
#include <QObject>

#include <functional>

class LocalStores
{
public:
    virtual ~LocalStores() = default;

    /// A missing or damaged store is empty.
    [[nodiscard]] virtual QJsonObject read(const QString& name) const = 0;

    /// Replaces the store whole or, when that fails, not at all.
    virtual void write(const QString& name, const QJsonObject& values) = 0;
};

/// The device's protected credential storage. Operations take effect in the order they were asked for.
class Credentials
{
public:
    virtual ~Credentials() = default;

    /// Answers later, with the empty text when there is no password or no storage.
    virtual void readPassword(QObject* owner, std::function<void(const QString&)> done) = 0;
    virtual void writePassword(const QString& password) = 0;
    virtual void erasePassword() = 0;
};
