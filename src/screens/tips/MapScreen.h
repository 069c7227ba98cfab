// A screen that shows one street map, which lives as long as the screen does.
#pragma once

#include "components/map/MapHelper.h"
#include "screens/base/BaseScreen.h"

class MapScreen : public BaseScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the shell")
    Q_PROPERTY(TiledMap* map READ map NOTIFY mapChanged)

public:
    ~MapScreen() override;

    /// The tiles that have arrived stay in view while the screen slides out.
    void onLeave() override;

    /// Null until the screen knows where to open it.
    [[nodiscard]] TiledMap* map() const { return _helper ? _helper->map() : nullptr; }

signals:
    void mapChanged();

protected:
    /// `centre` is in world units.
    MapHelper& openMap(QPointF centre);
    /// Puts the tip's marker on the open map. A tip without a usable position gets none, and null is
    /// returned.
    MapMarker* addMarker(const TipTrapVO& tip);

private:
    MapHelper* _helper = nullptr;
};
