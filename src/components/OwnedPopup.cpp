/*
 * Showing for a null owner is what closes the pop-up.
 */
#include "components/OwnedPopup.h"

void OwnedPopup::showFor(QObject* owner)
{
    // The previous owner's end must not close the pop-up for the new one.
    if (_owner)
        _owner->disconnect(this);
    _owner = owner;
    if (owner)
        connect(owner, &QObject::destroyed, this, &OwnedPopup::close);
    emit shownChanged();
}
