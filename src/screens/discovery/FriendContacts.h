// How a traveller can reach a Local Friend outside the app. The phone and the links are withheld until the
// Local Friend has accepted a booking.
#pragma once

#include "corbel/net/Json.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class FriendContacts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the profile screen")
    Q_PROPERTY(QString phone READ phone NOTIFY changed)
    Q_PROPERTY(QStringList networks READ networks NOTIFY changed)

public:
    using QObject::QObject;

    /// Goes by the signed-in traveller's bookings as they were loaded at sign-in.
    void setFriend(const Json& record);

    /// The number, a note that it comes later, or nothing.
    [[nodiscard]] QString phone() const;
    /// The names of the networks that get a button.
    [[nodiscard]] QStringList networks() const;
    Q_INVOKABLE QString iconOf(const QString& network) const;
    Q_INVOKABLE void open(const QString& network) const;

signals:
    void changed();

private:
    Json _friend;
    bool _isConnection = false;
    bool _isConnectionUnPaid = false;
};
