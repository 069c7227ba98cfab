// A tall map with a marker for each tip or trap. A subclass decides where it opens and which tips it shows.
#pragma once

#include "screens/tips/FirstPosition.h"
#include "screens/tips/MapScreen.h"

class TipsTrapsScreen : public MapScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the shell")
    Q_PROPERTY(bool hasFooter MEMBER _hasFooter NOTIFY hasFooterChanged)

public:
    Q_INVOKABLE void createTip() { dispatchEvent("create"); }

signals:
    void hasFooterChanged();

protected:
    /// Shows the title, the map with these records' markers, and a Local Friend's footer.
    void onCompletedTips(const QList<Json>& tips);

    /// Where the map will open.
    Settings::Position _centre = FirstPosition::FALLBACK;

private:
    void createMaps();
    void initializeFooter();
    void loadTipsTraps(const QList<Json>& tips);

    QHash<const MapMarker*, TipTrapVO> _tipsByMarker;
    bool _hasFooter = false;
};
