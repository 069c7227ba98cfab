#include "components/TipItem.h"

#include "components/map/MapHelper.h"

QUrl TipItem::marker() const
{
    return MapHelper::markerPicture(_tip.category);
}

void TipItem::tap()
{
    // The data goes first, since the event that follows is what leads to the screen that takes it.
    sendData(_tip);
    dispatchEvent("tt");
}
