// A page of booking cards, loaded once for each visit: the base of the trips and the bookings list.
#pragma once

#include "components/ConversationOpener.h"
#include "kit/ObjectListModel.h"
#include "screens/base/BaseScreen.h"

class BookingCardsScreen : public BaseScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the shell")
    Q_PROPERTY(ObjectListModel* cards MEMBER _cards CONSTANT)
    /// The server has said that there are no bookings.
    Q_PROPERTY(bool isEmpty MEMBER _isEmpty NOTIFY loaded)

signals:
    void loaded();

protected:
    /// Adds a `Card` for each booking, with a title wherever `cityOf` differs from the booking before.
    template <typename Card>
    void showCards(const QList<BookingVO>& bookings, QString CityVO::*cityOf)
    {
        std::optional<QString> city;
        for (const BookingVO& booking : bookings) {
            const bool header = std::exchange(city, booking.cityVO.*cityOf) != booking.cityVO.*cityOf;
            _cards->append(new Card(booking, header, *_opener));
        }
        _isEmpty = bookings.isEmpty();
        emit loaded();
    }

private:
    ObjectListModel* _cards = new ObjectListModel(this);
    ConversationOpener* _opener = new ConversationOpener(this);
    bool _isEmpty = false;
};
