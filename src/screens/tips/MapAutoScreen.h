// The map around the device, with the tips of the city it is in and the user's own.
#pragma once

#include "screens/tips/TipsTrapsScreen.h"

class MapAutoScreen : public TipsTrapsScreen
{
public:
    void initialize() override;

private:
    // Each step leads to the next, also when its request fails.
    void lookUpLocality(Settings::Position position);
    void loadCityTips(const QString& locality);
    void loadOwnTips();
    void showWith(const QList<Json>& ownTips);

    QList<Json> _tips;
};
