// A Local Friend's card on the city screen. A tap leads to the profile.
#pragma once

#include "components/ScreenNode.h"
#include "screens/discovery/FriendSummary.h"

// Keeps the whole record beside its summary: the summary is made once, at construction, for the
// view to draw, while open() needs the full record for the profile.
class FriendCard : public ScreenNode
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the city screen")
    Q_PROPERTY(FriendSummary summary READ summary CONSTANT)

public:
    static inline const QString SHOW_FRIEND = "showFriend";

    FriendCard(const Json& record, ScreenNode* screen)
        : ScreenNode(screen), _record(record), _summary(FriendSummary::forCard(record))
    {}

    [[nodiscard]] FriendSummary summary() const { return _summary; }

    Q_INVOKABLE void open()
    {
        // The data goes before the event, as in CityCard::onCityClick().
        sendData(FriendData{_record});
        dispatchEvent(SHOW_FRIEND);
    }

private:
    Json _record;
    FriendSummary _summary;
};
