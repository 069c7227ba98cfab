// The signed-in user's own bookings as a traveller, in the server's order.
#pragma once

#include "screens/booking/trips/BookingCardsScreen.h"

class TripsScreen : public BookingCardsScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the shell")

public:
    void initialize() override;

private:
    void showTrips(const QList<Json>& records);
};
