/*
 * Fills in what both kinds of card show. The title and the party's name are fixed at construction,
 * while the style is worked out from the current state at each read, so it follows an answer.
 */
#include "screens/booking/trips/BookingCard.h"

#include "components/PartyName.h"

BookingCard::BookingCard(const BookingVO& booking, const Json& party, bool header, ConversationOpener& opener)
    : ScreenNode(opener.parent()), _booking(booking), _opener(opener),
      _title(header ? ShownText::ofName(booking.cityVO.country).simplified() : QString()),
      _partyName(partyName(party))
{}

QString BookingCard::statusStyle() const
{
    using namespace BookingState;
    // A state outside these four gives "status_none_label".
    const bool hasStyle = QStringList{UNFINISHED, NEW, PAID, CANCELLED}.contains(_booking.name);
    return "status_" + (hasStyle ? _booking.name : "none") + "_label";
}
