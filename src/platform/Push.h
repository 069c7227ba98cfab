// The device's push-notification extension.
#pragma once

#include <QJsonObject>
#include <QMap>
#include <QObject>

class Push : public QObject
{
    Q_OBJECT

public:
    /// The device supports notifications and the user allows them.
    [[nodiscard]] virtual bool isAvailable() const = 0;
    virtual void initialize(const QString& appId, const QString& senderNumber) = 0;
    /// Tags say whose notifications this device gets; an empty value removes its tag.
    virtual void sendTags(const QMap<QString, QString>& tags) = 0;

signals:
    /// A notification arrived in the foreground, or the user opened the app from one.
    void notified(const QJsonObject& customData);
};
