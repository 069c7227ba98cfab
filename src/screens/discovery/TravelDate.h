// The FROM or the TO box of the city screen. It keeps the picked date in the session for the checkout.
#pragma once

#include "model/UserProfile.h"

#include <QtQml/qqmlregistration.h>

class TravelDate : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the city screen")
    Q_PROPERTY(QString text READ text NOTIFY textChanged)

public:
    TravelDate(QString BrowsingState::*stored, QObject* parent) : QObject(parent), _stored(stored) {}

    [[nodiscard]] QString text() const;
    Q_INVOKABLE void pick();

signals:
    void textChanged();

private:
    void onPicked(const QString& answer);

    QString BrowsingState::*_stored;
    /// Year first, as the picker gave it on this visit.
    QString _picked;
};
