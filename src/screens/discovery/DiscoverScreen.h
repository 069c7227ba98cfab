// The app's home: ten cities of the catalogue, drawn anew on every visit. It also makes the app's city list.
#pragma once

#include "kit/ObjectListModel.h"
#include "platform/Clock.h"
#include "screens/base/BaseScreen.h"

class DiscoverScreen : public BaseScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the shell")
    Q_PROPERTY(ObjectListModel* cards READ cards CONSTANT)

public:
    static inline const QString SHOW_CITY = "trips";
    static constexpr int CARD_COUNT = 10;
    static constexpr std::chrono::milliseconds CONTENT_DELAY{200};
    static constexpr std::chrono::milliseconds CARD_INTERVAL{300};

    DiscoverScreen();

    void initialize() override;
    void setData(const ScreenData& data) override;
    void onLeave() override;

    [[nodiscard]] ObjectListModel* cards() { return &_cards; }

private:
    void initializeContent();
    void addCitys();

    QList<CityVO> _cities;
    ObjectListModel _cards{this};
    Timer _contentTimer{CONTENT_DELAY, [this] { initializeContent(); }};
    Timer _cardTimer{CARD_INTERVAL, [this] { addCitys(); }};
};
