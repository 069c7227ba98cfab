/*
 * Shows a trip at once and fetches the whole record of its Local Friend in the background. Paying
 * and messaging both work before that reply arrives, with the shorter record from the booking.
 */
#include "screens/booking/trips/TripItem.h"

#include "screens/booking/checkout/PriceRule.h"
#include "services/FriendCommands.h"

#include <cmath>

TripItem::TripItem(const BookingVO& data, bool header, ConversationOpener& opener)
    : BookingCard(data, data.frienditem, header, opener)
{
    const QString friendId = data.frienditem["id"].text();
    if (friendId.isEmpty())
        return;
    makeCommand<GetFriendFilterID>(friendId)
        .onComplete(this,
                    [this, friendId](const Json& reply) {
                        // A reply about another friend, or an empty one, leaves the booking's own
                        // record in place.
                        _hasFullFriend = reply["friend"]["id"].text() == friendId;
                        if (_hasFullFriend)
                            _booking.frienditem = reply["friend"];
                    })
        .load();
}

void TripItem::pay()
{
    const double value = _booking.raw["value"].number();
    // A value of 95 gives a fee of 28.5, which becomes 28. A value that isn't finite gives 0.
    _booking.feePayPal = std::isfinite(value) ? std::floor(PriceRule::holdFee(value)) : 0;
    sendData(_booking);
    dispatchEvent(PAYMENT);
}

void TripItem::sendMessage()
{
    // Without the whole record, the id alone is handed over.
    if (_hasFullFriend)
        _opener.openWithFriend(_booking.frienditem);
    else
        _opener.openWithFriendId(_booking.frienditem["id"].text());
}
