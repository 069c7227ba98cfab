// A city's picture card, on the explore screen and among the results of the city search.
#pragma once

#include "components/ScreenNode.h"

#include <QImage>

class CityCard : public ScreenNode
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by a screen")
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString country READ country CONSTANT)
    Q_PROPERTY(QString pictureUrl READ pictureUrl CONSTANT)

public:
    /// `openEvent` is what leads from `screen` to the city screen.
    CityCard(CityVO city, QString openEvent, ScreenNode* screen);

    [[nodiscard]] QString name() const { return _city.name; }
    [[nodiscard]] QString country() const { return _city.country; }
    [[nodiscard]] QString pictureUrl() const;

    /// Does nothing until the card's picture has loaded, since the city's own cards are drawn over it.
    Q_INVOKABLE void onCityClick(const QImage& picture);

private:
    CityVO _city;
    QString _openEvent;
};
